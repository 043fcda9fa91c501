#pragma once
#include "Connection.h"

// Windows the window manager minimised: ICCCM's Iconic state.
namespace x11 {

// WM_STATE says Iconic; false for a window the window manager does not manage.
bool isMinimised(const Connection& x, Window window);
// Asks the window manager to show a minimised window again: ICCCM's way out of the Iconic state.
void showAgain(const Connection& x, Window window);

} // namespace x11
