#pragma once
#include "Connection.h"

#include <span>
#include <string>
#include <vector>

// Windows' properties as the window manager (EWMH) and ICCCM define them, read and written by type.
namespace x11 {

// The items of a format-32 property of the given type; empty when it is absent or of another kind.
std::vector<unsigned long> property32(const Connection& x, Window window, Atom property, Atom type);
void setProperty32(const Connection& x, Window window, Atom property, Atom type,
                   std::span<const unsigned long> items);

// _NET_ACTIVE_WINDOW of the root; 0 when no window is active.
Window activeWindow(const Connection& x);
// _NET_WM_PID; 0 when the window does not say.
unsigned long processOf(const Connection& x, Window window);
// The window manager's clients: topmost first by _NET_CLIENT_LIST_STACKING, else in _NET_CLIENT_LIST's order.
std::vector<Window> clientWindows(const Connection& x);

// Asks the window manager to show the window on every desktop (workspace): _NET_WM_DESKTOP and the sticky
// state, for a window about to be mapped (a window manager forgets them when the window is hidden). The
// state replaces the window's list, to which Qt adds its own states when it maps the window.
void putOnEveryDesktop(const Connection& x, Window window);

// WM_CLASS: the instance and class names; both empty when the window has none.
struct WindowClass {
    std::string instance;
    std::string className;
    bool present = false;
};
WindowClass windowClass(const Connection& x, Window window);

} // namespace x11
