#include "XConnection.h"

#include <iostream>

namespace x11 {

namespace {

// Xlib's handler is one per process; the default one exits the program.
int recordedError = Success;

int recordError(Display*, XErrorEvent* event) {
    recordedError = event->error_code;
    return 0;
}

} // namespace

XConnection::XConnection(std::string context)
    : context_(std::move(context)), display_(XOpenDisplay(nullptr)) {
    if (!display_) {
        const char* name = XDisplayName(nullptr);
        log(std::string("cannot open the X display \"") + (name ? name : "") + "\"");
        return;
    }
    recordedError = Success;
    previousHandler_ = XSetErrorHandler(recordError);
}

XConnection::~XConnection() {
    if (!display_) return;
    XSync(display_.get(), False);
    XSetErrorHandler(previousHandler_);
}

bool XConnection::syncFailed() const {
    XSync(display_.get(), False);
    const bool failed = recordedError != Success;
    if (failed) {
        char text[128] = {};
        XGetErrorText(display_.get(), recordedError, text, sizeof text);
        log(std::string("X request failed: ") + text);
    }
    recordedError = Success;
    return failed;
}

void XConnection::discardErrors() const {
    XSync(display_.get(), False);
    recordedError = Success;
}

void XConnection::log(const std::string& message) const {
    std::cerr << "x11 " << context_ << ": " << message << '\n';
}

} // namespace x11
