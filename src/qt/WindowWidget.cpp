#include "WindowWidget.h"

#include "ControlPainter.h"
#include "Delivery.h"
#include "HelpTags.h"
#include "NativeField.h"
#include "QtWindowPeer.h"
#include "WindowKind.h"
#include "XServer.h"
#include "framework/TextArea.h"
#include "framework/Window.h"
#include "framework/WindowRegistry.h"

#include <QHelpEvent>
#include <QMenu>
#include <QPainter>
#include <QToolTip>
#include <QWindow>

#include <algorithm>

namespace {
Qt::CursorShape cursorShape(Cursor cursor) {
    switch (cursor) {
    case Cursor::FingerPointer:
        return Qt::PointingHandCursor;
    case Cursor::OpenHand:
        return Qt::OpenHandCursor;
    case Cursor::ClosedHand:
        return Qt::ClosedHandCursor;
    case Cursor::StandardPointer:
        break;
    }
    return Qt::ArrowCursor;
}

int widgetSize(int size) {
    return std::clamp(size, 0, QWIDGETSIZE_MAX);
}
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
    for (NativeField* field : fields_)
        field->detach();
    hide();
}

NativeField* WindowWidget::fieldOf(const Control* control) const {
    auto found =
        std::find_if(fields_.begin(), fields_.end(), [&](NativeField* f) { return f->area() == control; });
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
// to take in the size the program set. The limits come first, as the window manager also applies
// them to the size it knows: what Qt passes through on the way is then what the manager answers.
void WindowWidget::applyGeometry(Window& w) {
    const QSize size(widgetSize(w.Width), widgetSize(w.Height));
    if (w.Resizeable) {
        setMinimumSize(size.boundedTo(QSize(widgetSize(w.MinWidth), widgetSize(w.MinHeight))));
        setMaximumSize(size.expandedTo(QSize(widgetSize(w.MaxWidth), widgetSize(w.MaxHeight))));
    } else {
        setFixedSize(size);
    }
    if (Window* parent = sheetParentOf(w))
        w.userMoved(parent->Left + (parent->Width - size.width()) / 2, parent->Top);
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
    if (onEveryDesktop(w)) putOnEveryDesktop(winId());
    // Hidden while minimised, a window would come back minimised: the program shows it.
    setWindowState(windowState() & ~Qt::WindowMinimized);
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
    for (NativeField* field : fields_)
        field->sync();
}

void WindowWidget::setCursorShape(Cursor cursor) {
    setCursor(cursorShape(cursor));
}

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
