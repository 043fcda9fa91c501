#include "XServer.h"

#include <QGuiApplication>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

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

bool focusInOurWindows() {
    ::Window focus = 0;
    int revertTo = 0;
    XGetInputFocus(display(), &focus, &revertTo);
    if (focus == None || focus == PointerRoot) return false;
    for (QWindow* window : QGuiApplication::allWindows())
        if (window->handle() && window->winId() == focus) return true;
    return false;
}

void syncWithXServer() {
    XSync(display(), False);
}
