#include "XServer.h"

#include <QGuiApplication>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {
Display* display() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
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
    const bool read =
        XGetWindowProperty(d, DefaultRootWindow(d), XInternAtom(d, "_NET_ACTIVE_WINDOW", False), 0, 1, False,
                           XA_WINDOW, &type, &format, &count, &remaining, &data) == Success;
    const unsigned long active =
        read && data && format == 32 && count == 1 ? *reinterpret_cast<unsigned long*>(data) : 0;
    if (data) XFree(data);
    return active;
}

void syncWithXServer() {
    XSync(display(), False);
}
