#pragma once
#include "Connection.h"
#include "X11Scripts.h"

#include <span>
#include <vector>

// What the scripts need to know about windows, as the window manager (EWMH) and the server see them.
namespace x11 {

// True when an EWMH window manager is running and activates windows on request.
bool windowManagerActivates(const Connection& x);

// Mapped and shown; false for a window that no longer exists.
bool isViewable(const Connection& x, Window window);

// The window or one of its ancestors is ours: listed in `ours`, or, with an empty list,
// carrying this process's _NET_WM_PID.
bool isOurs(const Connection& x, Window window, std::span<const WindowId> ours);

// The window, or the nearest of its ancestors that names its application (WM_CLASS), belongs to a
// terminal emulator.
bool isTerminal(const Connection& x, Window window);

// Our top-level windows in order of preference: `ours` as given, else those of the window
// manager's client list that carry this process's _NET_WM_PID, topmost first.
std::vector<Window> ownTopLevels(const Connection& x, std::span<const WindowId> ours);

// Asks the window manager to activate the window, as a direct user action would (source 2).
void requestActivation(const Connection& x, Window window);

} // namespace x11
