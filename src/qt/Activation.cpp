#include "Activation.h"

#include "Delivery.h"
#include "XServer.h"
#include "framework/Application.h"

#include <QGuiApplication>
#include <QWindow>

namespace {
// The time the window manager takes to give the focus to another window.
constexpr int focusSettleMs = 300;

void report(bool active) {
    deliver([active] {
        Application* app = Application::current();
        if (!app) return;
        if (active)
            app->activated();
        else
            app->deactivated();
    });
}
} // namespace

Activation::Activation() {
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this,
            [](QWindow* focus) { report(focus != nullptr); });
    recheck_.setSingleShot(true);
    recheck_.setInterval(focusSettleMs);
    connect(&recheck_, &QTimer::timeout, this, [] {
        if (!focusInOurWindows()) report(false);
    });
    qGuiApp->installEventFilter(this);
}

bool Activation::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Hide && watched->isWindowType() && watched == QGuiApplication::focusWindow())
        recheck_.start();
    return false;
}
