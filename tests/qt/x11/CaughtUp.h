#pragma once
// What a negative check waits for: proof that a program has got past the point where what it must not do
// would have happened, instead of a pause that a loaded machine may not cover.
#include "XTestDesktop.h"

#include <X11/Xlib.h>

#include <chrono>
#include <functional>
#include <string>

namespace x11test {

// Waits until the condition holds, false when it still does not after a while; a test whose own process is
// the program lets it handle its events meanwhile.
using Wait = std::function<bool(const std::function<bool()>& condition)>;

// Pinged, a toolkit answers as it reads the ping, before it hands on the window events read with it: the
// answer to a second ping comes after those were handled. Its answers go to the root window's structure
// watchers, which `display` is one of.
inline bool PingAnswered(Display* display, ::Window window, long stamp, const Wait& wait) {
    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom ping = XInternAtom(display, "_NET_WM_PING", False);
    const ::Window root = DefaultRootWindow(display);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = protocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(ping);
    event.xclient.data.l[1] = stamp;
    event.xclient.data.l[2] = static_cast<long>(window);
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
    return wait([&] {
        XEvent answer;
        while (XCheckTypedWindowEvent(display, root, ClientMessage, &answer))
            if (answer.xclient.message_type == protocols &&
                static_cast<Atom>(answer.xclient.data.l[0]) == ping && answer.xclient.data.l[1] == stamp)
                return true;
        return false;
    });
}

inline bool WaitAWhile(const std::function<bool()>& condition) {
    return waitUntil(condition, std::chrono::seconds(10));
}

// Whether the program that owns `window` has handled every event sent to it before now: for a display
// without a window manager.
inline bool ProgramCaughtUp(const std::string& displayName, ::Window window, const Wait& wait = WaitAWhile) {
    Display* display = XOpenDisplay(displayName.c_str());
    if (display == nullptr) return false;
    XSelectInput(display, DefaultRootWindow(display), StructureNotifyMask);
    const bool caughtUp = PingAnswered(display, window, 1, wait) && PingAnswered(display, window, 2, wait);
    XCloseDisplay(display);
    return caughtUp;
}

// Whether the program that owns `window` has handled every event sent to it before now, the window manager
// every request made before, and the program again what the window manager's handling brought it (the focus
// given or taken). The window manager handles a request after those that reached it earlier; a second one
// covers what its handling of the first ones brought back.
inline bool CaughtUp(const std::string& displayName, ::Window window, const Wait& wait = WaitAWhile) {
    Display* display = XOpenDisplay(displayName.c_str());
    if (display == nullptr) return false;
    const ::Window root = DefaultRootWindow(display);
    XSelectInput(display, root, StructureNotifyMask);
    const auto pingAnswered = [&](long stamp) { return PingAnswered(display, window, stamp, wait); };
    // Asked for the frame a window would get, the window manager answers on the window's properties.
    const Atom extents = XInternAtom(display, "_NET_FRAME_EXTENTS", False);
    const auto windowManagerAnswered = [&] {
        const ::Window probe = XCreateSimpleWindow(display, root, 0, 0, 1, 1, 0, 0, 0);
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = probe;
        event.xclient.message_type = XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False);
        event.xclient.format = 32;
        XSendEvent(display, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
        XFlush(display);
        const bool answered = wait([&] {
            Atom type = 0;
            int format = 0;
            unsigned long count = 0, remaining = 0;
            unsigned char* data = nullptr;
            const bool set = XGetWindowProperty(display, probe, extents, 0, 4, False, AnyPropertyType, &type,
                                                &format, &count, &remaining, &data) == Success &&
                             type != None;
            if (data != nullptr) XFree(data);
            return set;
        });
        XDestroyWindow(display, probe);
        return answered;
    };
    const bool caughtUp = pingAnswered(1) && pingAnswered(2) && windowManagerAnswered() &&
                          windowManagerAnswered() && pingAnswered(3) && pingAnswered(4);
    XCloseDisplay(display);
    return caughtUp;
}

} // namespace x11test
