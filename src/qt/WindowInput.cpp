#include "WindowWidget.h"

#include "Delivery.h"
#include "KeyText.h"
#include "LineBreaks.h"
#include "framework/DragItem.h"
#include "framework/Window.h"

#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QMenu>
#include <QMimeData>

// Qt's input to the dispatcher, in content coordinates, and what the window manager did to the window.

namespace {
// Plain text only: Qt would offer the addresses of dragged files as text too.
DragItem dragItemOf(const QMimeData* data) {
    if (data == nullptr || !data->hasFormat(QStringLiteral("text/plain"))) return DragItem(std::nullopt);
    return DragItem(fromQtText(data->text()));
}

// Copy is the only action taken: accepting the proposed move would make the source delete its text.
void answerDrag(QDropEvent* event, bool taken) {
    if (taken) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

// Wheel steps as the framework counts them: positive when the wheel turns towards the user (down)
// or to the right; at least one for any turn.
int wheelSteps(int angle) {
    if (angle == 0) return 0;
    const int steps = -angle / 120;
    return steps != 0 ? steps : (angle > 0 ? -1 : 1);
}
} // namespace

Dispatcher::Press WindowWidget::pressAt(QPoint at, bool doubled) {
    if (!window_) return Dispatcher::Press::Kept;
    Window& w = *window_;
    const auto press = deliver([&] {
        return doubled ? Dispatcher::doubleClicked(w, at.x(), at.y())
                       : Dispatcher::pressed(w, at.x(), at.y());
    });
    update(); // a push button or check box shows that it is held
    return press;
}

void WindowWidget::moveTo(QPoint at, bool buttonHeld) {
    if (!window_) return;
    Window& w = *window_;
    deliver([&] { Dispatcher::pointerMoved(w, at.x(), at.y(), buttonHeld); });
    if (window_ && window_->pointer().capture == PointerState::Capture::Control) update();
}

void WindowWidget::releaseAt(QPoint at) {
    if (!window_) return;
    Window& w = *window_;
    deliver([&] { Dispatcher::released(w, at.x(), at.y()); });
    update();
}

bool WindowWidget::keyTyped(const std::string& key) {
    if (!window_ || key.empty()) return false;
    Window& w = *window_;
    return deliver([&] { return Dispatcher::keyPressed(w, key); });
}

void WindowWidget::mousePressEvent(QMouseEvent* event) {
    // The other buttons open the menu (contextMenuEvent) or do nothing.
    if (event->button() != Qt::LeftButton) return event->ignore();
    pressAt(event->position().toPoint(), false);
}

void WindowWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return event->ignore();
    pressAt(event->position().toPoint(), true);
}

// While the button is held Qt keeps sending the moves here, also outside the window. A move without it
// after a press tells that its release went elsewhere.
void WindowWidget::mouseMoveEvent(QMouseEvent* event) {
    moveTo(event->position().toPoint(), event->buttons().testFlag(Qt::LeftButton));
}

void WindowWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return event->ignore();
    releaseAt(event->position().toPoint());
}

void WindowWidget::wheelEvent(QWheelEvent* event) {
    if (!window_) return;
    Window& w = *window_;
    const QPoint at = event->position().toPoint();
    const QPoint angle = event->angleDelta();
    const bool taken = deliver(
        [&] { return Dispatcher::wheel(w, at.x(), at.y(), wheelSteps(angle.x()), wheelSteps(angle.y())); });
    if (!taken) event->ignore();
}

void WindowWidget::leaveEvent(QEvent*) {
    if (!window_) return;
    Window& w = *window_;
    deliver([&] { Dispatcher::pointerLeft(w); });
}

// Qt sends the moves of a drag only to a widget that took its enter, and the pointer often comes in
// where no control takes drops: the window takes every drag, and the move that always follows the
// enter says whether the control under the pointer takes it.
void WindowWidget::dragEnterEvent(QDragEnterEvent* event) {
    answerDrag(event, window_ != nullptr);
}

void WindowWidget::dragMoveEvent(QDragMoveEvent* event) {
    dragOver(event);
}

void WindowWidget::dragOver(QDragMoveEvent* event) {
    if (!window_) return event->ignore();
    Window& w = *window_;
    DragItem item = dragItemOf(event->mimeData());
    const QPoint at = event->position().toPoint();
    answerDrag(event, deliver([&] { return Dispatcher::dragMoved(w, at.x(), at.y(), item); }));
}

void WindowWidget::dragLeaveEvent(QDragLeaveEvent*) {
    if (!window_) return;
    Window& w = *window_;
    deliver([&] { Dispatcher::dragLeft(w); });
}

void WindowWidget::dropEvent(QDropEvent* event) {
    if (!window_) return event->ignore();
    Window& w = *window_;
    DragItem item = dragItemOf(event->mimeData());
    const QPoint at = event->position().toPoint();
    answerDrag(event, deliver([&] { return Dispatcher::dropped(w, at.x(), at.y(), item); }));
}

void WindowWidget::keyPressEvent(QKeyEvent* event) {
    // A key that a native field left to its window went through the dispatcher already.
    if (QWidget* focused = focusWidget(); focused && focused != this) return event->ignore();
    if (!keyTyped(keyText(*event))) event->ignore();
}

// The framework decides whether the window closes; Qt only hides it when told.
void WindowWidget::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (!window_) return;
    Window& w = *window_;
    deliver([&] { w.requestClose(false); });
}

void WindowWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The widget's size, not the event's: when the window manager's answers come in one batch, Qt
    // gives the widget the last size with the event of an earlier one, and sends no event for the last.
    if (window_) sizeReported(size());
}

void WindowWidget::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (window_) placeReported(geometry().topLeft());
}

void WindowWidget::sizeReported(QSize size) {
    const std::int64_t now = platform().nowMs();
    if (applying_) return sizeEchoes_.expect(size, now);
    Window& w = *window_;
    if (sizeEchoes_.consume(size, now) || size == QSize(w.Width, w.Height)) return;
    reporting_ = true;
    deliver([&] { w.userResized(size.width(), size.height()); });
    reporting_ = false;
    applyWindow(); // what the program changed meanwhile
}

void WindowWidget::placeReported(QPoint place) {
    const std::int64_t now = platform().nowMs();
    if (applying_) return placeEchoes_.expect(place, now);
    Window& w = *window_;
    // An answer to an earlier request is not where the window stays; the answer to the last one is,
    // even when a stale report came in between and moved the model.
    const bool answer = placeEchoes_.consume(place, now);
    if ((answer && placeEchoes_.waiting()) || place == QPoint(w.Left, w.Top)) return;
    deliver([&] { w.userMoved(place.x(), place.y()); });
    if (window_) applySheets(*window_);
}

// The menu takes the pointer: a press held meanwhile gets no release here.
void WindowWidget::contextMenuEvent(QContextMenuEvent* event) {
    if (!menu_.menu) return;
    if (window_) {
        Window& w = *window_;
        deliver([&] { Dispatcher::pointerTaken(w); });
        update();
    }
    menu_.menu->popup(event->globalPos());
}
