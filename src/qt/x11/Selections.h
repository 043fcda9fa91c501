#pragma once
#include "Connection.h"

#include <X11/Xatom.h>

// The selections (ICCCM) as the server knows them.
namespace x11 {

// Whether this connection's client owns PRIMARY; the answer also means that the server has handled
// every claim sent before.
bool primaryIsOurs(const Connection& x);

} // namespace x11
