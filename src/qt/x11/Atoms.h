#pragma once
#include <X11/Xlib.h>

namespace x11 {

// Every atom the program uses beyond the predefined ones (PRIMARY, STRING, CARDINAL, WINDOW, ATOM),
// interned together in one round trip when the connection opens. Nothing else interns atoms.
struct Atoms {
    explicit Atoms(Display* display);

    // The window manager's (EWMH).
    Atom netActiveWindow = None;
    Atom netClientList = None;
    Atom netClientListStacking = None;
    Atom netSupported = None;
    Atom netSupportingWmCheck = None;
    Atom netWmDesktop = None;
    Atom netWmPid = None;
    Atom netWmState = None;
    Atom netWmStateSticky = None;

    // The window manager's (ICCCM).
    Atom wmState = None;

    // The text formats terminals ask a selection for (ICCCM, and the MIME type of newer toolkits).
    Atom utf8String = None;
    Atom text = None;
    Atom textPlain = None;
    Atom textPlainUtf8 = None;
};

} // namespace x11
