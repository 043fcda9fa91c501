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

// As an event of its own: after the handler that ran a script, outside Qt's handling of X events.
void reportLater(QObject* context, bool active) {
    QTimer::singleShot(0, context, [active] { report(active); });
}
} // namespace

Activation::Activation() {
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [](QWindow* focus) {
        if (focus != nullptr) report(true);
    });
    recheck_.setSingleShot(true);
    recheck_.setInterval(focusSettleMs);
    connect(&recheck_, &QTimer::timeout, this, [] {
        if (!focusInOurWindows()) report(false);
    });
    qGuiApp->installEventFilter(this);
    lastActive_ = activeWindow();
    watchActiveWindow();
    watchButtonPresses();
    qGuiApp->installNativeEventFilter(this);
}

Activation::~Activation() {
    qGuiApp->removeNativeEventFilter(this);
}

void Activation::broughtForward() {
    reportLater(this, true);
}

void Activation::steppedBack() {
    reportLater(this, false);
}

bool Activation::eventFilter(QObject* watched, QEvent* event) {
    if (!watched->isWindowType()) return false;
    if (event->type() == QEvent::Hide && watched == QGuiApplication::focusWindow()) recheck_.start();
    if (event->type() == QEvent::Show) shown(*static_cast<QWindow*>(watched));
    if (event->type() == QEvent::Expose && watched == toActivate_.data() && toActivate_->isExposed()) {
        toActivate_.clear();
        activateAsTheUser(static_cast<QWindow*>(watched)->winId());
    }
    return false;
}

// Menus and help tags take no part; nor does the palette, which takes no focus.
void Activation::shown(QWindow& window) {
    const Qt::WindowType type = window.type();
    if (type == Qt::Popup || type == Qt::ToolTip || window.flags().testFlag(Qt::WindowDoesNotAcceptFocus))
        return;
    recheck_.stop();
    toActivate_ = &window;
    reportLater(this, true);
}

bool Activation::nativeEventFilter(const QByteArray&, void* message, qintptr*) {
    if (isActiveWindowChange(message)) activeWindowChanged();
    if (isButtonPress(message)) pressedSomewhere();
    return false;
}

// In front without the focus, the program is left by a click anywhere but on its windows: in the
// application that kept the focus, the window manager has nothing to change.
void Activation::pressedSomewhere() {
    const Application* app = Application::current();
    if (app && app->active() && !focusInOurWindows() && !pointerOnOurWindows()) reportLater(this, false);
}

void Activation::activeWindowChanged() {
    const unsigned long active = activeWindow();
    if (active == 0 || active == lastActive_) return;
    lastActive_ = active;
    if (!isOurWindow(active)) reportLater(this, false);
}
