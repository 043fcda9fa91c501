#include "Connection.h"

#include <X11/Xlib-xcb.h>

#include <iostream>

namespace x11 {

namespace {

int recordedError = Success;

int recordError(Display*, XErrorEvent* event) {
    recordedError = event->error_code;
    return 0;
}

int queryInputOpcode(Display* display) {
    int major = 0, event = 0, error = 0;
    return XQueryExtension(display, "XInputExtension", &major, &event, &error) ? major : 0;
}

} // namespace

std::unique_ptr<Connection> Connection::open() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        const char* name = XDisplayName(nullptr);
        std::cerr << "x11: cannot open the X display \"" << (name ? name : "") << "\"\n";
        return nullptr;
    }
    return std::unique_ptr<Connection>(new Connection(display, true));
}

Connection::Connection(Display* display) : Connection(display, false) {}

Connection::Connection(Display* display, bool owned)
    : display_(display), owned_(owned), atoms_(display), inputOpcode_(queryInputOpcode(display)) {}

Connection::~Connection() {
    if (owned_) XCloseDisplay(display_);
}

xcb_connection_t* Connection::xcb() const {
    return XGetXCBConnection(display_);
}

std::uint32_t Connection::clientOf(Window window) const {
    return static_cast<std::uint32_t>(window) & ~xcb_get_setup(xcb())->resource_id_mask;
}

std::uint32_t Connection::ownClient() const {
    return clientOf(xcb_get_setup(xcb())->resource_id_base);
}

void Connection::flush() const {
    XFlush(display_);
}

void Connection::discardErrors() const {
    XSync(display_, False);
    recordedError = Success;
}

ErrorTrap::ErrorTrap(const Connection& x, std::string context) : x_(x), context_(std::move(context)) {
    recordedError = Success;
    previousHandler_ = XSetErrorHandler(recordError);
}

ErrorTrap::~ErrorTrap() {
    XSync(x_.display(), False);
    XSetErrorHandler(previousHandler_);
}

bool ErrorTrap::syncFailed() const {
    XSync(x_.display(), False);
    const bool failed = recordedError != Success;
    if (failed) {
        char text[128] = {};
        XGetErrorText(x_.display(), recordedError, text, sizeof text);
        log(std::string("X request failed: ") + text);
    }
    recordedError = Success;
    return failed;
}

void ErrorTrap::log(const std::string& message) const {
    std::cerr << "x11 " << context_ << ": " << message << '\n';
}

} // namespace x11
