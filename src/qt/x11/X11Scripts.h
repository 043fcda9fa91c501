#pragma once
#include <chrono>
#include <functional>
#include <span>

// The program's three scripts on an X11 desktop: come to the front, paste, hide.
//
// Each call runs on the program's connection, reports what went wrong on stderr and never throws; it
// returns true when it did its work. `ours` lists this program's top-level windows (for Qt, the
// winId() of each window); left empty, ours are the windows whose _NET_WM_PID is this process.
// This header pulls in no X11 header, so that Qt code can include it.
namespace x11 {

class Connection;
using WindowId = unsigned long;

// The window that was active before this program came to the front; 0 when none is known.
struct PreviousFront {
    WindowId window = 0;
};

// Remembers the active window unless it is ours, then asks the window manager to activate the
// first of our windows that is on screen (in the order given, else the topmost).
bool bringToFront(const Connection& x, PreviousFront& previous, std::span<const WindowId> ours = {});

// While one of our windows (or none) is active, asks the window manager to activate the remembered
// window again, if it is still on screen and not ours. Our windows are neither hidden nor moved.
bool handFrontBack(const Connection& x, const PreviousFront& previous, std::span<const WindowId> ours = {});

// Waits until no modifier key is held, then types the paste key of the window that has the keyboard
// focus: Ctrl+V, or Shift+Insert for a terminal, which pastes the PRIMARY selection with it. Just
// before a terminal's key, `lendPrimary` is called with the focused window, so that PRIMARY holds the
// text by then; it returns false when it could not. Sends nothing when a modifier is still held after
// `modifierWait`, when no window has the focus, when the focus is in one of our windows, or when
// PRIMARY could not be lent: a paste must never land in the wrong place, nor paste another text.
// The modifier sent is up again when the call returns.
bool pasteClipboard(const Connection& x, std::span<const WindowId> ours = {},
                    const std::function<bool(WindowId)>& lendPrimary = {},
                    std::chrono::milliseconds modifierWait = std::chrono::seconds(2));

} // namespace x11
