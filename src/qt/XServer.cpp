/*
 * Bridges Qt's X11 platform to the x11 helpers through one cached connection that wraps Qt's own
 * Display. The functions query the pointer, the focus and the active window, ask for activation or
 * a place on every desktop, and classify raw xcb events that Qt passes on. The watch functions
 * subscribe to the events that the matching test functions recognise.
 */
#include "XServer.h"

#include <QGuiApplication>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

// Xlib's macros (None, Bool, Status) must come after Qt's headers.
#include "x11/Events.h"
#include "x11/Input.h"
#include "x11/Properties.h"
#include "x11/XWindows.h"

#include <memory>

namespace {
Display* qtDisplay() {
    // Null when no application exists yet or its platform is not X11, which is what onX11 reports.
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}
} // namespace

bool onX11() {
    return qtDisplay() != nullptr;
}

const x11::Connection& xConnection() {
    static std::unique_ptr<x11::Connection> connection;
    // The connection is made again whenever Qt's Display differs from the one it wraps, and on the
    // first call.
    if (!connection || connection->display() != qtDisplay())
        connection = std::make_unique<x11::Connection>(qtDisplay());
    return *connection;
}

LiveInput queryLiveInput() {
    // Nothing known while the pointer is on another screen.
    return x11::queryPointer(xConnection()).value_or(LiveInput{});
}

bool isOurWindow(unsigned long window) {
    if (window == 0) return false;
    // Only windows that already have a native handle are compared, since winId would otherwise
    // create one.
    for (QWindow* ours : QGuiApplication::allWindows())
        if (ours->handle() && ours->winId() == window) return true;
    return false;
}

bool focusInOurWindows() {
    return isOurWindow(x11::focusWindow(xConnection()));
}

unsigned long activeWindow() {
    return x11::activeWindow(xConnection());
}

void activateAsTheUser(unsigned long window) {
    const x11::Connection& x = xConnection();
    // Asks only when the window manager takes activation requests and the window is not already
    // active.
    if (x11::windowManagerActivates(x) && x11::activeWindow(x) != window) x11::requestActivation(x, window);
}

void putOnEveryDesktop(unsigned long window) {
    x11::putOnEveryDesktop(xConnection(), window);
}

// Added to what Qt already asks of the root window.
void watchActiveWindow() {
    x11::watchRootProperties(xConnection());
}

bool isActiveWindowChange(const void* xcbEvent) {
    const x11::Connection& x = xConnection();
    const x11::Event event = x11::decode(x, xcbEvent);
    const auto* change = std::get_if<x11::PropertyChanged>(&event);
    // True only for a property change on the root window naming the active-window atom; any other
    // event gives false.
    return change && change->window == x.root() && change->property == x.atoms().netActiveWindow;
}

void watchButtonPresses() {
    x11::watchButtonPresses(xConnection());
}

bool isButtonPress(const void* xcbEvent) {
    return std::holds_alternative<x11::ButtonPressed>(x11::decode(xConnection(), xcbEvent));
}

bool pointerOnOurWindows() {
    const LiveInput live = queryLiveInput();
    for (QWindow* ours : QGuiApplication::allWindows())
        if (ours->isTopLevel() && ours->isVisible() && ours->frameGeometry().contains(live.x, live.y))
            return true;
    return false;
}
