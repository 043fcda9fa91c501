#pragma once
// The requests that clients make of the window manager to activate a window (_NET_ACTIVE_WINDOW), seen on a
// connection of their own from the moment this is made: where the program asks for the front as a step of
// its own (the hand shown over a plate), they tell that it has taken that step.
#include "qt/x11/XTestDesktop.h"

#include <X11/Xlib.h>

#include <chrono>
#include <string>

namespace display {

class ActivationRequests {
  public:
    explicit ActivationRequests(const std::string& displayName) : display_(XOpenDisplay(displayName.c_str())) {
        if (display_ == nullptr) return;
        XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
        XSync(display_, False);
    }
    ~ActivationRequests() {
        if (display_ != nullptr) XCloseDisplay(display_);
    }
    ActivationRequests(const ActivationRequests&) = delete;
    ActivationRequests& operator=(const ActivationRequests&) = delete;

    // Whether a request to activate `window` came within the time.
    bool waitFor(::Window window, std::chrono::milliseconds within = std::chrono::seconds(10)) {
        if (display_ == nullptr) return false;
        const Atom request = XInternAtom(display_, "_NET_ACTIVE_WINDOW", False);
        return x11test::waitUntil(
            [&] {
                XEvent event;
                while (XCheckTypedEvent(display_, ClientMessage, &event))
                    if (event.xclient.message_type == request && event.xclient.window == window) return true;
                return false;
            },
            within);
    }

  private:
    Display* display_;
};

} // namespace display
