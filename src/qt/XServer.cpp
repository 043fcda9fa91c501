#include "XServer.h"

#include <QGuiApplication>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <xcb/xcb.h>

namespace {
Display* display() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}

// The X Input extension's major opcode; 0 when the server lacks it.
int inputExtension() {
    static const int opcode = [] {
        int major = 0, event = 0, error = 0;
        return XQueryExtension(display(), "XInputExtension", &major, &event, &error) ? major : 0;
    }();
    return opcode;
}

Atom activeWindowAtom() {
    static const Atom atom = XInternAtom(display(), "_NET_ACTIVE_WINDOW", False);
    return atom;
}
} // namespace

bool onX11() {
    return display() != nullptr;
}

LiveInput queryLiveInput() {
    Display* d = display();
    ::Window root = 0;
    ::Window child = 0;
    int rootX = 0, rootY = 0, windowX = 0, windowY = 0;
    unsigned int mask = 0;
    LiveInput live;
    if (!XQueryPointer(d, DefaultRootWindow(d), &root, &child, &rootX, &rootY, &windowX, &windowY, &mask))
        return live; // the pointer is on another screen
    live.x = rootX;
    live.y = rootY;
    live.shift = mask & ShiftMask;
    live.alt = mask & Mod1Mask;
    live.control = mask & ControlMask;
    live.button = mask & Button1Mask;
    return live;
}

bool isOurWindow(unsigned long window) {
    if (window == None) return false;
    for (QWindow* ours : QGuiApplication::allWindows())
        if (ours->handle() && ours->winId() == window) return true;
    return false;
}

bool focusInOurWindows() {
    ::Window focus = 0;
    int revertTo = 0;
    XGetInputFocus(display(), &focus, &revertTo);
    return focus != PointerRoot && isOurWindow(focus);
}

unsigned long activeWindow() {
    Display* d = display();
    Atom type = None;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    const bool read = XGetWindowProperty(d, DefaultRootWindow(d), activeWindowAtom(), 0, 1, False, XA_WINDOW,
                                         &type, &format, &count, &remaining, &data) == Success;
    const unsigned long active =
        read && data && format == 32 && count == 1 ? *reinterpret_cast<unsigned long*>(data) : 0;
    if (data) XFree(data);
    return active;
}

// Qt adds its own states to those it finds on the window.
void putOnEveryDesktop(unsigned long window) {
    Display* d = display();
    const long everyDesktop = 0xFFFFFFFF;
    XChangeProperty(d, window, XInternAtom(d, "_NET_WM_DESKTOP", False), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&everyDesktop), 1);
    const Atom sticky = XInternAtom(d, "_NET_WM_STATE_STICKY", False);
    XChangeProperty(d, window, XInternAtom(d, "_NET_WM_STATE", False), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&sticky), 1);
}

// Added to what Qt already asks of the root window.
void watchActiveWindow() {
    Display* d = display();
    XWindowAttributes attributes{};
    XGetWindowAttributes(d, DefaultRootWindow(d), &attributes);
    XSelectInput(d, DefaultRootWindow(d), attributes.your_event_mask | PropertyChangeMask);
    XFlush(d);
}

bool isActiveWindowChange(const void* xcbEvent) {
    const auto* event = static_cast<const xcb_generic_event_t*>(xcbEvent);
    if ((event->response_type & 0x7F) != XCB_PROPERTY_NOTIFY) return false;
    const auto* change = static_cast<const xcb_property_notify_event_t*>(xcbEvent);
    return change->window == DefaultRootWindow(display()) && change->atom == activeWindowAtom();
}

// Raw presses reach every client that asks on the root window, whichever window takes the press.
void watchButtonPresses() {
    if (inputExtension() == 0) return;
    unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
    XISetMask(bits, XI_RawButtonPress);
    XIEventMask mask{XIAllMasterDevices, sizeof bits, bits};
    XISelectEvents(display(), DefaultRootWindow(display()), &mask, 1);
    XFlush(display());
}

bool isButtonPress(const void* xcbEvent) {
    const auto* event = static_cast<const xcb_ge_generic_event_t*>(xcbEvent);
    return (event->response_type & 0x7F) == XCB_GE_GENERIC && inputExtension() != 0 &&
           event->extension == inputExtension() && event->event_type == XI_RawButtonPress;
}

bool pointerOnOurWindows() {
    const LiveInput live = queryLiveInput();
    for (QWindow* ours : QGuiApplication::allWindows())
        if (ours->isTopLevel() && ours->isVisible() && ours->frameGeometry().contains(live.x, live.y))
            return true;
    return false;
}

void syncWithXServer() {
    XSync(display(), False);
}
