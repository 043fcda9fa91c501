#include "Activation.h"

#include "Delivery.h"
#include "XServer.h"
#include "framework/Application.h"

#include <QGuiApplication>
#include <QWindow>

namespace {
// The time the window manager takes to give the focus to another window.
constexpr int focusSettleMs = 300;
// How often the active window is looked at while the program is active without the focus.
constexpr int watchMs = 250;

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

bool applicationActive() {
    const Application* app = Application::current();
    return app && app->active();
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
    watch_.setInterval(watchMs);
    connect(&watch_, &QTimer::timeout, this, [this] { watchWithoutFocus(); });
    qGuiApp->installEventFilter(this);
}

bool Activation::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Hide && watched->isWindowType() && watched == QGuiApplication::focusWindow())
        recheck_.start();
    return false;
}

void Activation::activateFromOutside() {
    if (!focusInOurWindows()) {
        activeWhenCalled_ = activeWindow();
        watch_.start();
    }
    report(true);
}

void Activation::watchWithoutFocus() {
    // Once one of our windows has the focus, Qt reports when it goes.
    if (!applicationActive() || focusInOurWindows()) return watch_.stop();
    const unsigned long active = activeWindow();
    if (active == activeWhenCalled_ || isOurWindow(active)) return;
    watch_.stop();
    report(false);
}

// The deactivation comes as an event of its own, after the handler that ran the script.
void Activation::steppedBack() {
    QTimer::singleShot(0, this, [this] {
        if (focusInOurWindows()) return; // the focus is on its way to the other window: Qt reports it
        watch_.stop();
        report(false);
    });
}
