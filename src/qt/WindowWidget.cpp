#include "WindowWidget.h"

#include "ControlPainter.h"
#include "Delivery.h"
#include "HelpTags.h"
#include "KeyText.h"
#include "LineBreaks.h"
#include "NativeField.h"
#include "QtWindowPeer.h"
#include "WindowKind.h"
#include "framework/DragItem.h"
#include "framework/TextArea.h"
#include "framework/Window.h"
#include "framework/WindowRegistry.h"

#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QHelpEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QToolTip>
#include <QWindow>

#include <algorithm>

namespace {
Qt::CursorShape cursorShape(Cursor cursor) {
    switch (cursor) {
    case Cursor::FingerPointer: return Qt::PointingHandCursor;
    case Cursor::OpenHand: return Qt::OpenHandCursor;
    case Cursor::ClosedHand: return Qt::ClosedHandCursor;
    case Cursor::StandardPointer: break;
    }
    return Qt::ArrowCursor;
}

DragItem dragItemOf(const QMimeData* data) {
    if (data == nullptr || !data->hasText()) return DragItem(std::nullopt);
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

int widgetSize(int size) { return std::clamp(size, 0, QWIDGETSIZE_MAX); }
} // namespace

WindowWidget::WindowWidget(Window& window) : window_(&window) {
    // The palette is never the active window, yet its help tags must show.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    setMouseTracking(true);
    setAcceptDrops(true);
    for (const auto& c : window.controls())
        if (auto* area = dynamic_cast<TextArea*>(c.get())) fields_.push_back(new NativeField(*area, *this));
}

void WindowWidget::detach() {
    window_ = nullptr;
    for (NativeField* field : fields_) field->detach();
    hide();
}

NativeField* WindowWidget::fieldOf(const Control* control) const {
    auto found = std::find_if(fields_.begin(), fields_.end(), [&](NativeField* f) { return f->area() == control; });
    return found == fields_.end() ? nullptr : *found;
}

// ---- From the model

void WindowWidget::applyWindow() {
    if (!window_) return;
    Window& w = *window_;
    ++applying_;
    applyKind(w);
    setWindowTitle(QString::fromStdString(w.Title));
    if (!reporting_) applyGeometry(w);
    applyVisibility(w);
    --applying_;
    update();
    applySheets(w);
}

void WindowWidget::applyKind(Window& w) {
    const Qt::WindowFlags flags = windowFlagsFor(w);
    // Compared with what was asked, not with windowFlags(): Qt completes the flags it is given.
    if (appliedFlags_ != flags) {
        appliedFlags_ = flags;
        setWindowFlags(flags);
    }
    setAttribute(Qt::WA_ShowWithoutActivating, isFloating(w));
}

// The program's own sizes escape the limits, which only restrict the user: Qt's limits are widened
// to take in the size the program set.
void WindowWidget::applyGeometry(Window& w) {
    const QSize size(widgetSize(w.Width), widgetSize(w.Height));
    if (w.Resizeable) {
        setMinimumSize(std::min(widgetSize(w.MinWidth), size.width()), std::min(widgetSize(w.MinHeight), size.height()));
        setMaximumSize(std::max(widgetSize(w.MaxWidth), size.width()), std::max(widgetSize(w.MaxHeight), size.height()));
    } else {
        setFixedSize(size);
    }
    if (Window* parent = sheetParentOf(w)) w.userMoved(parent->Left + (parent->Width - size.width()) / 2, parent->Top);
    const QRect wanted(QPoint(w.Left, w.Top), size);
    if (geometry() != wanted) setGeometry(wanted);
}

void WindowWidget::applyVisibility(Window& w) {
    const bool wanted = w.Visible && (!isSheet(w) || (sheetParentOf(w) && sheetParentOf(w)->Visible));
    if (wanted == isVisible()) return;
    if (!wanted) {
        hide();
        return;
    }
    if (isSheet(w)) attachToParent(w);
    show();
    if (isSheet(w)) {
        raise();
        activateWindow();
    }
    if (NativeField* field = fieldOf(w.focusedControl())) field->focus();
}

void WindowWidget::attachToParent(Window& w) {
    WindowWidget* parent = widgetOf(*sheetParentOf(w));
    if (!parent) return;
    winId();
    parent->winId();
    windowHandle()->setTransientParent(parent->windowHandle());
}

// Sheets follow their parent: shown with it, placed on its top edge.
void WindowWidget::applySheets(Window& w) {
    for (Window* other : WindowRegistry::openWindows())
        if (sheetParentOf(*other) == &w)
            if (WindowWidget* sheet = widgetOf(*other)) sheet->applyWindow();
}

void WindowWidget::controlChanged() {
    update();
    for (NativeField* field : fields_) field->sync();
}

void WindowWidget::setCursorShape(Cursor cursor) { setCursor(cursorShape(cursor)); }

void WindowWidget::focusControl(Control& control) {
    if (NativeField* field = fieldOf(&control)) {
        field->focus();
        return;
    }
    // A control without a native widget: keys go to the window itself.
    if (QWidget* focused = focusWidget(); focused && focused != this) focused->clearFocus();
}

void WindowWidget::installMenu(const MenuBar* bar) {
    delete menu_.menu; // with its actions, which leave this widget too
    menu_ = {};
    if (!bar) return;
    menu_ = buildWindowMenu(*bar, *this);
    addActions(menu_.commands);
}

// ---- Input

Dispatcher::Press WindowWidget::pressAt(QPoint at, bool doubled) {
    if (!window_) return Dispatcher::Press::Kept;
    Window& w = *window_;
    const auto press = deliver([&] {
        return doubled ? Dispatcher::doubleClicked(w, at.x(), at.y()) : Dispatcher::pressed(w, at.x(), at.y());
    });
    update(); // a push button or check box shows that it is held
    return press;
}

void WindowWidget::moveTo(QPoint at) {
    if (!window_) return;
    Window& w = *window_;
    deliver([&] { Dispatcher::pointerMoved(w, at.x(), at.y()); });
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

// While the button is held Qt keeps sending the moves here, also outside the window.
void WindowWidget::mouseMoveEvent(QMouseEvent* event) { moveTo(event->position().toPoint()); }

void WindowWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return event->ignore();
    releaseAt(event->position().toPoint());
}

void WindowWidget::wheelEvent(QWheelEvent* event) {
    if (!window_) return;
    Window& w = *window_;
    const QPoint at = event->position().toPoint();
    const QPoint angle = event->angleDelta();
    const bool taken =
        deliver([&] { return Dispatcher::wheel(w, at.x(), at.y(), wheelSteps(angle.x()), wheelSteps(angle.y())); });
    if (!taken) event->ignore();
}

void WindowWidget::leaveEvent(QEvent*) {
    if (!window_) return;
    Window& w = *window_;
    deliver([&] { Dispatcher::pointerLeft(w); });
}

void WindowWidget::dragEnterEvent(QDragEnterEvent* event) { dragOver(event); }

void WindowWidget::dragMoveEvent(QDragMoveEvent* event) { dragOver(event); }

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
    if (window_) sizeReported(event->size());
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
    if (placeEchoes_.consume(place, now) || place == QPoint(w.Left, w.Top)) return;
    deliver([&] { w.userMoved(place.x(), place.y()); });
    if (window_) applySheets(*window_);
}

void WindowWidget::contextMenuEvent(QContextMenuEvent* event) {
    if (menu_.menu) menu_.menu->popup(event->globalPos());
}

// ---- Painting and help tags

void WindowWidget::paintEvent(QPaintEvent*) {
    if (!window_) return;
    QPainter painter(this);
    guarded([&] { paintWindow(painter, *window_, *this); });
}

bool WindowWidget::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip) return QWidget::event(event);
    showHelpTag(static_cast<const QHelpEvent&>(*event));
    return true;
}

void WindowWidget::showHelpTag(const QHelpEvent& event) {
    const Control* owner = window_ ? helpTagOwnerAt(*window_, event.pos().x(), event.pos().y()) : nullptr;
    if (!owner) return QToolTip::hideText();
    QToolTip::showText(event.globalPos(), tooltipText(owner->HelpTag), this,
                       QRect(owner->Left, owner->Top, owner->Width, owner->Height));
}
