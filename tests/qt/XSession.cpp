/*
 * Drives one X session for the tests through file-scope state: a private server, a display
 * connection, a Desktop helper and an optional tray window. start launches Xvfb with openbox and
 * then calls join. join sets the display and desktop that every other function uses, so it must
 * come first. The calls that fake input or change windows end with done, so the server has handled
 * the request before they return. stop releases the state in the reverse order of its creation.
 */
#include "XSession.h"

#include "qt/x11/CaughtUp.h"
#include "qt/x11/PrivateXServer.h"
#include "qt/x11/XTestDesktop.h"

#include <X11/extensions/XTest.h>

#include <cstdlib>
#include <memory>

namespace xsession {
namespace {
std::unique_ptr<x11test::PrivateXServer> server;
Display* display = nullptr;
std::unique_ptr<x11test::Desktop> desktop;
::Window tray = 0;
::Window trayIcon = 0;

// XSync waits until the server has processed every request sent so far, and passing False keeps
// queued events. A check made just after a call therefore sees that call's effect.
void done() {
    XSync(display, False);
}
} // namespace

std::string start() {
    server = std::make_unique<x11test::PrivateXServer>(x11test::PrivateXServer::WindowManager::Openbox);
    // An empty name means no server came up.
    if (server->name().empty()) return "cannot start Xvfb with openbox";
    const std::string problem = join(server->name());
    if (!problem.empty()) return problem;
    if (!desktop->waitForWindowManager()) return "openbox does not manage windows";
    return {};
}

std::string join(const std::string& name) {
    // Overwrites DISPLAY so that Qt in this process and any program launched later connect to this
    // same server.
    setenv("DISPLAY", name.c_str(), 1);
    display = XOpenDisplay(name.c_str());
    if (!display) return "cannot open " + name;
    desktop = std::make_unique<x11test::Desktop>(display);
    return {};
}

void stop() {
    // The tray window is destroyed while the connection is still open. The desktop helper is reset
    // before the display it was built on is closed.
    if (tray) XDestroyWindow(display, tray);
    tray = trayIcon = 0;
    desktop.reset();
    if (display) XCloseDisplay(display);
    display = nullptr;
    server.reset();
}

void movePointer(int x, int y) {
    // With a screen number of -1, XTest moves the pointer on the screen it is already on.
    XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
    done();
}

void setButton(bool down, int button) {
    XTestFakeButtonEvent(display, static_cast<unsigned>(button), down, CurrentTime);
    done();
}

void setKey(const char* name, bool down) {
    XTestFakeKeyEvent(display, XKeysymToKeycode(display, XStringToKeysym(name)), down, CurrentTime);
    done();
}

unsigned long openOtherApplication() {
    const ::Window window = desktop->open("other application", std::nullopt);
    // The window stays open even when activation fails; the caller then gets only 0.
    return desktop->activate(window) ? window : 0;
}

bool pasteTypedInto(unsigned long window) {
    const KeyCode v = XKeysymToKeycode(display, XK_v);
    const auto keys = desktop->keysTyped(window, std::chrono::seconds(1));
    // Only a key press of v with Control held counts; a release or a v without Control does not.
    return std::any_of(keys.begin(), keys.end(), [&](const XKeyEvent& key) {
        return key.type == KeyPress && key.keycode == v && (key.state & ControlMask);
    });
}

bool caughtUp(unsigned long window, const std::function<bool(const std::function<bool()>&)>& wait) {
    // CaughtUp opens its own connection from the display string instead of using this one.
    return x11test::CaughtUp(DisplayString(display), window, wait);
}

unsigned long activeWindow() {
    return desktop->active();
}

void resizeWindow(unsigned long window, int width, int height) {
    XResizeWindow(display, window, width, height);
    done();
}

unsigned long setRootWindowProperty(const char* name, unsigned long window) {
    const Atom property = desktop->atom(name);
    const ::Window value = window;
    // Format 32 data is passed to Xlib as an array of long-sized items, which is why a single
    // ::Window value is handed over.
    XChangeProperty(display, desktop->root(), property, XA_WINDOW, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&value), 1);
    done();
    return property;
}

void minimise(unsigned long window) {
    XIconifyWindow(display, window, DefaultScreen(display));
    done();
}

bool minimised(unsigned long window) {
    const Atom state = desktop->atom("WM_STATE");
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    // Reads at most two items of WM_STATE, and only when the property's type is WM_STATE itself; a
    // window without the property counts as not minimised.
    if (XGetWindowProperty(display, window, state, 0, 2, False, state, &type, &format, &count, &remaining,
                           &data) != Success ||
        data == nullptr)
        return false;
    // The first item is the state. Its value alone decides, and the buffer is freed on both
    // outcomes.
    const bool iconic = count >= 1 && *reinterpret_cast<const long*>(data) == IconicState;
    XFree(data);
    return iconic;
}

bool viewable(unsigned long window) {
    return desktop->viewable(window);
}

bool activate(unsigned long window) {
    return desktop->activate(window);
}

void clickOn(unsigned long window) {
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, window, &attributes);
    int x = 0, y = 0;
    ::Window child = 0;
    // Takes the window's middle in root coordinates. For example, a 200x100 window whose origin is
    // at (50, 60) on the root gives (150, 110).
    XTranslateCoordinates(display, window, desktop->root(), attributes.width / 2, attributes.height / 2, &x,
                          &y, &child);
    movePointer(x, y);
    // The default button 1 is used, so this is a press and release of the main button.
    setButton(true);
    setButton(false);
}

namespace {
// The tray's window, or 0 when it could not become the tray.
::Window newTray() {
    XSetWindowAttributes attributes{};
    // Override-redirect keeps the window manager from framing or moving the tray, so it stays at
    // 700, 0 with a size of 100x32.
    attributes.override_redirect = True;
    const ::Window window = XCreateWindow(display, desktop->root(), 700, 0, 100, 32, 0, CopyFromParent,
                                          InputOutput, CopyFromParent, CWOverrideRedirect, &attributes);
    XMapWindow(display, window);
    const Atom selection = desktop->atom("_NET_SYSTEM_TRAY_S0");
    XSetSelectionOwner(display, selection, window, CurrentTime);
    // Ownership is read back rather than assumed. On failure the window is removed and 0 tells the
    // caller that no tray exists.
    if (XGetSelectionOwner(display, selection) != window) {
        XDestroyWindow(display, window);
        done();
        return 0;
    }
    // Clients that started before the tray learn of it from this announcement.
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = desktop->root();
    event.xclient.message_type = desktop->atom("MANAGER");
    event.xclient.format = 32;
    // The MANAGER announcement carries the timestamp, the selection atom and the owner window, in
    // that order.
    event.xclient.data.l[0] = CurrentTime;
    event.xclient.data.l[1] = static_cast<long>(selection);
    event.xclient.data.l[2] = static_cast<long>(window);
    XSendEvent(display, desktop->root(), False, StructureNotifyMask, &event);
    done();
    return window;
}
} // namespace

bool startSystemTray() {
    // Made once: the icons of the tests before, which live on in the platform until a later test replaces
    // them, stay docked where they are. What they asked is forgotten, so the icon is the one that asks next.
    if (tray == 0) tray = newTray();
    if (tray == 0) return false;
    done();
    // Drops every dock request still queued from earlier tests, so only requests made after this
    // call can name the icon.
    XEvent asked;
    while (XCheckTypedWindowEvent(display, tray, ClientMessage, &asked))
        continue;
    trayIcon = 0;
    return true;
}

unsigned long dockedTrayIcon() {
    // Opcode 0 of _NET_SYSTEM_TRAY_OPCODE is the dock request; any other opcode or message type is
    // skipped.
    constexpr long requestDock = 0;
    XEvent event;
    // An icon whose window Qt made anew asks again: the latest request is the icon.
    while (XCheckTypedWindowEvent(display, tray, ClientMessage, &event)) {
        if (event.xclient.message_type != desktop->atom("_NET_SYSTEM_TRAY_OPCODE") ||
            event.xclient.data.l[1] != requestDock)
            continue;
        // data.l[2] holds the window that asks to be docked. It is placed at 4, 4 inside the tray
        // and mapped there.
        trayIcon = static_cast<::Window>(event.xclient.data.l[2]);
        XReparentWindow(display, trayIcon, tray, 4, 4);
        XMapWindow(display, trayIcon);
        done();
    }
    // Returns the icon from an earlier call when no new request is queued, and 0 if none has asked
    // since startSystemTray.
    return trayIcon;
}

} // namespace xsession
