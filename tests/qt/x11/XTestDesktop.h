#pragma once
// Plain X11 windows standing in for this program and for other applications, for tests that run
// against a real X server and window manager.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

namespace x11test {

inline bool waitUntil(const std::function<bool()>& condition,
                      std::chrono::milliseconds timeout = std::chrono::seconds(5)) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

class Desktop {
  public:
    explicit Desktop(Display* display) : display_(display) {}
    ~Desktop() {
        for (Window window : windows_)
            XDestroyWindow(display_, window);
        XSync(display_, False);
    }
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    Display* display() const { return display_; }
    Window root() const { return DefaultRootWindow(display_); }

    // A top-level window on screen that takes the focus and reports key events; `pid` becomes its
    // _NET_WM_PID when given.
    Window open(const char* name, std::optional<long> pid) {
        const Window window = XCreateSimpleWindow(
            display_, root(), 40 + 60 * static_cast<int>(windows_.size()), 40, 200, 120, 0, 0, 0xFFFFFF);
        windows_.push_back(window);
        XStoreName(display_, window, name);
        XWMHints hints{};
        hints.flags = InputHint;
        hints.input = True;
        XSetWMHints(display_, window, &hints);
        if (pid) {
            XChangeProperty(display_, window, atom("_NET_WM_PID"), XA_CARDINAL, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(&*pid), 1);
        }
        XSelectInput(display_, window, KeyPressMask | KeyReleaseMask);
        XMapWindow(display_, window);
        XSync(display_, False);
        waitUntil([&] { return viewable(window); }); // a window manager maps it in its own time
        return window;
    }

    void close(Window window) {
        XDestroyWindow(display_, window);
        std::erase(windows_, window);
        XSync(display_, False);
    }

    bool managed(Window window) const {
        const auto clients = windowList(root(), "_NET_CLIENT_LIST");
        return std::ranges::find(clients, window) != clients.end();
    }

    // Openbox announces itself before it handles map requests; a probe window shows when it does.
    bool waitForWindowManager() {
        if (!waitUntil([&] { return !windowList(root(), "_NET_SUPPORTING_WM_CHECK").empty(); })) return false;
        const Window probe = XCreateSimpleWindow(display_, root(), 0, 0, 10, 10, 0, 0, 0);
        bool managedNow = false;
        for (int attempt = 0; attempt < 25 && !managedNow; ++attempt) {
            XMapWindow(display_, probe);
            XSync(display_, False);
            managedNow = waitUntil([&] { return managed(probe); }, std::chrono::milliseconds(200));
        }
        XDestroyWindow(display_, probe);
        XSync(display_, False);
        return managedNow;
    }

    Window active() const {
        const auto active = windowList(root(), "_NET_ACTIVE_WINDOW");
        return active.empty() ? 0 : active.front();
    }

    Window focus() const {
        Window focus = 0;
        int revertTo = 0;
        XGetInputFocus(display_, &focus, &revertTo);
        return focus;
    }

    // The keyboard focus is on the window or one of its children (GTK gives it to a child of its own).
    bool focusIn(Window window) const {
        for (Window w = focus(); w != 0 && w != PointerRoot && w != root();) {
            if (w == window) return true;
            Window rootWindow = 0, parent = 0;
            Window* children = nullptr;
            unsigned count = 0;
            if (!XQueryTree(display_, w, &rootWindow, &parent, &children, &count)) return false;
            if (children) XFree(children);
            w = parent;
        }
        return false;
    }

    bool viewable(Window window) const {
        XWindowAttributes attributes{};
        return XGetWindowAttributes(display_, window, &attributes) && attributes.map_state == IsViewable;
    }

    // What the user's click on another application's window does. On a loaded machine the window manager
    // may still be finishing an earlier focus change (a window just mapped) and take the front away again:
    // the front counts as given once it stays put for a moment.
    bool activate(Window window) {
        if (!waitUntil([&] { return managed(window); })) return false;
        const auto inFront = [&] { return active() == window && focusIn(window); };
        return waitUntil([&] {
            XEvent event{};
            event.xclient.type = ClientMessage;
            event.xclient.window = window;
            event.xclient.message_type = atom("_NET_ACTIVE_WINDOW");
            event.xclient.format = 32;
            event.xclient.data.l[0] = 2;
            XSendEvent(display_, root(), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
            XFlush(display_);
            if (!waitUntil(inFront, std::chrono::seconds(1))) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(150));
            return inFront();
        });
    }

    // The keys typed into the window within the time; stops once `last` has been released.
    std::vector<XKeyEvent>
    keysTyped(Window window, std::chrono::milliseconds within = std::chrono::seconds(2), KeySym last = XK_v) {
        std::vector<XKeyEvent> keys;
        const KeyCode v = XKeysymToKeycode(display_, last);
        waitUntil(
            [&] {
                XSync(display_, False);
                XEvent event;
                while (XCheckWindowEvent(display_, window, KeyPressMask | KeyReleaseMask, &event)) {
                    keys.push_back(event.xkey);
                }
                return std::ranges::any_of(
                    keys, [&](const XKeyEvent& key) { return key.type == KeyRelease && key.keycode == v; });
            },
            within);
        return keys;
    }

    bool keyDown(KeySym key) const {
        char keys[32] = {};
        XQueryKeymap(display_, keys);
        const KeyCode code = XKeysymToKeycode(display_, key);
        return keys[code / 8] & (1 << (code % 8));
    }

    Atom atom(const char* name) const { return XInternAtom(display_, name, False); }

  private:
    std::vector<Window> windowList(Window window, const char* property) const {
        Atom type = 0;
        int format = 0;
        unsigned long count = 0, remaining = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display_, window, atom(property), 0, 1024, False, XA_WINDOW, &type, &format,
                               &count, &remaining, &data) != Success ||
            !data)
            return {};
        const auto* items = reinterpret_cast<const unsigned long*>(data);
        std::vector<Window> windows(items, items + count);
        XFree(data);
        return windows;
    }

    Display* display_;
    std::vector<Window> windows_;
};

} // namespace x11test
