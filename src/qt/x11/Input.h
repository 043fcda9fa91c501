#pragma once
#include "Connection.h"
#include "Pointer.h"

#include <optional>

// The keyboard focus, the pointer and the keys as the server knows them now, whichever client has them.
namespace x11 {

// The window that has the keyboard focus; 0 when none has, or when the focus follows the pointer
// (PointerRoot).
Window focusWindow(const Connection& x);

// Nothing when the pointer is on another screen.
std::optional<Pointer> queryPointer(const Connection& x);

// Whether any key that the keyboard map makes a modifier is down.
bool modifierHeld(const Connection& x);

} // namespace x11
