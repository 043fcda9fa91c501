/*
 * Passes each framework call on a window to the WindowWidget that the peer creates.
 */
#include "QtWindowPeer.h"

#include "WindowWidget.h"
#include "framework/Window.h"

// The menu bar is the one installed at this time, which may be null.
QtWindowPeer::QtWindowPeer(Window& window, const MenuBar* menuBar) : widget_(new WindowWidget(window)) {
    widget_->installMenu(menuBar);
}

// The widget is detached at once but deleted only when Qt's loop next handles deferred deletions.
QtWindowPeer::~QtWindowPeer() {
    widget_->detach();
    widget_->deleteLater();
}

void QtWindowPeer::windowChanged() {
    widget_->applyWindow();
}
void QtWindowPeer::controlChanged(Control&) {
    widget_->controlChanged();
}
// Every repaint paints the background first.
void QtWindowPeer::repaint(bool) {
    widget_->update();
}
void QtWindowPeer::setCursor(Cursor cursor) {
    widget_->setCursorShape(cursor);
}
void QtWindowPeer::focusControl(Control& control) {
    widget_->focusControl(control);
}

// Null both for a window with no peer and for a peer of another type.
WindowWidget* widgetOf(const Window& window) {
    auto* peer = dynamic_cast<QtWindowPeer*>(window.peer());
    return peer ? &peer->widget() : nullptr;
}
