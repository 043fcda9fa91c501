#pragma once
#include "Atoms.h"

#include <X11/Xlib.h>
#include <xcb/xcb.h>

#include <cstdint>
#include <memory>
#include <string>

namespace x11 {

// The program's one connection to the X server: Qt's, or where there is no Qt (the tests) one of its own.
// It holds what every user of the connection shares: the atoms and the input extension's opcode. Meant
// for the main thread.
class Connection {
  public:
    // Opens $DISPLAY; null, and said on stderr, when it cannot.
    static std::unique_ptr<Connection> open();
    // Another library's connection (Qt's), which stays open after this one.
    explicit Connection(Display* display);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    Display* display() const { return display_; }
    // The same connection as Qt's native events come from it.
    xcb_connection_t* xcb() const;
    Window root() const { return DefaultRootWindow(display_); }
    const Atoms& atoms() const { return atoms_; }
    // The X Input extension's major opcode; 0 when the server lacks it.
    int inputOpcode() const { return inputOpcode_; }

    // The client that made a window: the windows of one client share the bits of their ids outside
    // the server's resource id mask.
    std::uint32_t clientOf(Window window) const;
    std::uint32_t ownClient() const;

    // Sends what is queued.
    void flush() const;
    // Waits for the server and forgets the errors of requests that were allowed to fail.
    void discardErrors() const;

  private:
    Connection(Display* display, bool owned);

    Display* display_;
    bool owned_;
    Atoms atoms_;
    int inputOpcode_ = 0;
};

// Memory that Xlib hands over.
struct XFreeDeleter {
    void operator()(void* data) const {
        if (data) XFree(data);
    }
};
template <class T> using XMemory = std::unique_ptr<T, XFreeDeleter>;

// While it lives, X protocol errors are recorded instead of going to the connection's usual handler
// (Qt's ignores them; Xlib's own ends the program). Xlib's handler is one per process: one trap at a time.
class ErrorTrap {
  public:
    // `context` names the work (a script) in messages.
    ErrorTrap(const Connection& x, std::string context);
    ~ErrorTrap();
    ErrorTrap(const ErrorTrap&) = delete;
    ErrorTrap& operator=(const ErrorTrap&) = delete;

    // Waits for the server; true, and logged, when a request failed since the last check.
    bool syncFailed() const;
    void log(const std::string& message) const;

  private:
    const Connection& x_;
    std::string context_;
    XErrorHandler previousHandler_ = nullptr;
};

} // namespace x11
