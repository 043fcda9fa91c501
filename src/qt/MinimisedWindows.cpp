#include "MinimisedWindows.h"

#include "XServer.h"

#include <QApplication>
#include <QWidget>

// Xlib's macros must come after Qt's headers.
#include "x11/Minimised.h"

// Asked of the X server, not of Qt, whose idea of a window's state lags behind the window manager's.
void showMinimisedWindowsAgain() {
    const x11::Connection& x = xConnection();
    for (const QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && x11::isMinimised(x, window->winId())) x11::showAgain(x, window->winId());
    x.flush();
}
