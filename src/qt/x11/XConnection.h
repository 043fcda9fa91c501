#pragma once
#include <X11/Xlib.h>

#include <memory>
#include <string>

namespace x11 {

// One connection to the X server for one script run. While it is open, X protocol errors (a window
// that vanished in the meantime) are recorded instead of ending the program; the connection is
// meant for the main thread, one at a time.
class XConnection {
  public:
    // `context` names the script in messages.
    explicit XConnection(std::string context);
    ~XConnection();
    XConnection(const XConnection&) = delete;
    XConnection& operator=(const XConnection&) = delete;

    explicit operator bool() const { return display_ != nullptr; }
    Display* display() const { return display_.get(); }
    Window root() const { return DefaultRootWindow(display_.get()); }
    Atom atom(const char* name) const { return XInternAtom(display_.get(), name, False); }

    // Waits for the server; true, and logged, when a request failed since the last check.
    bool syncFailed() const;
    // Waits for the server and forgets the errors of requests that were allowed to fail.
    void discardErrors() const;
    void log(const std::string& message) const;

  private:
    struct Closer {
        void operator()(Display* display) const { XCloseDisplay(display); }
    };
    std::string context_;
    std::unique_ptr<Display, Closer> display_;
    XErrorHandler previousHandler_ = nullptr;
};

} // namespace x11
