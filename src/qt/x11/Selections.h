#pragma once
#include "Connection.h"

#include <X11/Xatom.h>

// The selections (ICCCM) as the server knows them.
namespace x11 {

// Whether this connection's client owns PRIMARY; the answer also means that the server has handled
// every claim sent before.
bool primaryIsOurs(const Connection& x);

// Whether a selection request asks for text: UTF8_STRING, STRING, TEXT, text/plain or
// text/plain;charset=utf-8.
bool asksForText(const Connection& x, Atom target);

} // namespace x11
