#include "NativeField.h"

#include "Delivery.h"
#include "DocumentField.h"
#include "KeyText.h"
#include "LineBreaks.h"
#include "Styling.h"
#include "WindowWidget.h"
#include "framework/Label.h"
#include "framework/TextArea.h"
#include "framework/Window.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextDocument>

#include <limits>

NativeField::NativeField(TextArea& area, WindowWidget& owner) : QObject(&owner), area_(&area), owner_(owner) {
    if (area.Multiline) {
        auto* edit = new DocumentField(&owner);
        connect(edit, &QPlainTextEdit::textChanged, this, [this] { edited(); });
        edit->viewport()->installEventFilter(this);
        field_ = edit;
    } else {
        auto* edit = new QLineEdit(&owner);
        connect(edit, &QLineEdit::textChanged, this, [this] { edited(); });
        field_ = edit;
    }
    field_->installEventFilter(this);
    // A click gives the focus only when the dispatcher hands the press to the field.
    field_->setFocusPolicy(Qt::TabFocus);
    sync();
}

FieldKind NativeField::kind() const {
    return qobject_cast<QPlainTextEdit*>(field_) ? FieldKind::Document : FieldKind::SingleLine;
}

// As the field holds it: toPlainText would turn no-break spaces into blanks.
QString NativeField::heldByField() const {
    if (auto* edit = qobject_cast<QPlainTextEdit*>(field_)) return edit->document()->toRawText();
    return static_cast<QLineEdit*>(field_.data())->text();
}

void NativeField::showText(const std::string& text) {
    held_ = text;
    const QString shown = fieldText(text, kind());
    showing_ = true;
    if (kind() == FieldKind::Document)
        static_cast<DocumentField*>(field_.data())->showText(shown);
    else
        static_cast<QLineEdit*>(field_.data())->setText(shown);
    showing_ = false;
}

const Label* NativeField::placeholder() const {
    for (const auto& c : area_->window().controls())
        if (c->Parent == area_)
            if (auto* label = dynamic_cast<const Label*>(c.get())) return label;
    return nullptr;
}

// Drawn by the field itself: a painted label would lie under the native field.
void NativeField::showPlaceholder(const Label* label) {
    const QString text = label ? toQtText(label->Text) : QString();
    if (auto* edit = qobject_cast<QPlainTextEdit*>(field_))
        edit->setPlaceholderText(text);
    else
        static_cast<QLineEdit*>(field_.data())->setPlaceholderText(text);
}

void NativeField::sync() {
    if (!area_ || !field_) return;
    const TextArea& a = *area_;
    field_->setGeometry(a.Left, a.Top, a.Width, a.Height);
    field_->setVisible(a.shown());
    field_->setEnabled(a.Enabled);

    QPalette palette = field_->palette();
    palette.setColor(QPalette::Base,
                     a.HasBackColor ? qtColor(a.BackColor) : owner_.palette().color(QPalette::Base));
    palette.setColor(QPalette::Text, qtColor(a.TextColor));
    const Label* label = placeholder();
    if (label) palette.setColor(QPalette::PlaceholderText, qtColor(label->TextColor));
    field_->setPalette(palette);
    field_->setFont(qtFont(owner_.font(), a.TextFont, a.TextSize));

    if (auto* edit = qobject_cast<QPlainTextEdit*>(field_)) {
        edit->setReadOnly(a.ReadOnly);
        edit->setTabChangesFocus(!a.AcceptTabs);
        edit->setFrameShape(a.Border ? QFrame::StyledPanel : QFrame::NoFrame);
        edit->setVerticalScrollBarPolicy(a.ScrollbarVertical ? Qt::ScrollBarAsNeeded
                                                             : Qt::ScrollBarAlwaysOff);
    } else {
        auto* line = static_cast<QLineEdit*>(field_.data());
        line->setReadOnly(a.ReadOnly);
        line->setFrame(a.Border);
        line->setMaxLength(a.LimitText > 0 ? a.LimitText.get() : std::numeric_limits<int>::max());
        line->setAlignment(a.Alignment == 2   ? Qt::AlignRight
                           : a.Alignment == 1 ? Qt::AlignHCenter
                                              : Qt::AlignLeft);
    }

    showPlaceholder(label);
    if (held_ != a.Text.get()) showText(a.Text);
}

void NativeField::focus() {
    if (field_) field_->setFocus(Qt::OtherFocusReason);
}

void NativeField::edited() {
    if (showing_ || !area_) return;
    TextArea* area = area_;
    held_ = editedText(held_, kind(), heldByField());
    const std::string text = held_;
    deliver([&] { area->Text = text; });
}

bool NativeField::eventFilter(QObject* watched, QEvent* event) {
    if (!area_) return false;
    auto* source = static_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (event->type() != QEvent::MouseMove && mouse->button() != Qt::LeftButton) return false;
        const QPoint at = source->mapTo(&owner_, mouse->position().toPoint());
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
            // Only a press that the dispatcher hands to the field reaches it, with what follows.
            const bool doubled = event->type() == QEvent::MouseButtonDblClick;
            pressKept_ = owner_.pressAt(at, doubled) != Dispatcher::Press::ToField;
            if (!pressKept_) focus();
            return pressKept_;
        }
        const bool kept = pressKept_;
        if (event->type() == QEvent::MouseButtonRelease) {
            pressKept_ = false;
            owner_.releaseAt(at);
        } else {
            owner_.moveTo(at, mouse->buttons().testFlag(Qt::LeftButton));
        }
        return kept;
    }
    case QEvent::KeyPress:
        return owner_.keyTyped(keyText(*static_cast<QKeyEvent*>(event)));
    default:
        return false;
    }
}
