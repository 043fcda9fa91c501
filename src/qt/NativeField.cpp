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

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextDocument>
#include <QValidator>

#include <functional>
#include <limits>

namespace {
// A line edit undoes an edit that its validator finds invalid, and keeps no trace of it for Undo.
class LineCheck final : public QValidator {
  public:
    using Fits = std::function<bool(const QString& now)>;
    LineCheck(QObject* parent, Fits fits) : QValidator(parent), fits_(std::move(fits)) {}
    State validate(QString& input, int&) const override {
        return fits_(input) ? Acceptable : Invalid;
    }

  private:
    Fits fits_;
};
} // namespace

NativeField::NativeField(TextArea& area, WindowWidget& owner) : QObject(&owner), area_(&area), owner_(owner) {
    if (area.Multiline) {
        auto* edit = new DocumentField(&owner);
        connect(edit, &QPlainTextEdit::textChanged, this, [this] { edited(); });
        // A move inside the field takes its text away before it brings it back, and the model hears of both
        // only once the move is made: the room is counted on what the field shows.
        edit->keepWithin([this](const QString& typed) {
            return fittingAtSelection(typed, editedText(held_, kind(), heldByField()));
        });
        edit->viewport()->installEventFilter(this);
        field_ = edit;
    } else {
        auto* edit = new QLineEdit(&owner);
        connect(edit, &QLineEdit::textChanged, this, [this] { edited(); });
        edit->setValidator(new LineCheck(
            edit, [this](const QString& now) { return lineEditFits(now); }));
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
        // Setting it sets the text again, which forgets Undo and puts the cursor at the end.
        if (const int most = a.LimitText > 0 ? a.LimitText.get() : std::numeric_limits<int>::max();
            line->maxLength() != most)
            line->setMaxLength(most);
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

// What of `typed`, brought in place of what `shown` holds from field position `from` to `to`, the model's
// bound has room for; the user is told when that is not all of it.
QString NativeField::fitting(const QString& typed, const std::string& shown, qsizetype from, qsizetype to) {
    if (typed.isEmpty() || !area_ || !area_->MostBytes) return typed;
    const std::size_t left = shown.size() - heldBytes(shown, kind(), from, to);
    const std::size_t room = guarded([&] { return area_->RoomBeside(left); });
    QString kept = fittingPart(typed, room);
    if (kept.size() < typed.size()) tellCut();
    return kept;
}

// At the selection of the field that shows `shown`.
QString NativeField::fittingAtSelection(const QString& typed, const std::string& shown) {
    if (auto* edit = qobject_cast<QPlainTextEdit*>(field_)) {
        const QTextCursor selection = edit->textCursor();
        return fitting(typed, shown, selection.selectionStart(), selection.selectionEnd());
    }
    const auto* line = static_cast<QLineEdit*>(field_.data());
    if (!line->hasSelectedText()) return fitting(typed, shown, line->cursorPosition(), line->cursorPosition());
    return fitting(typed, shown, line->selectionStart(), line->selectionEnd());
}

// The line edit's pastes and drops are seen only once made: one past the bound is undone, and what fits of
// what it brought is typed in its place.
bool NativeField::lineEditFits(const QString& now) {
    if (showing_ || !area_ || !area_->MostBytes) return true;
    // The span the model will take as edited.
    const QString before = fieldText(held_, FieldKind::SingleLine);
    const auto [same, sameAtEnd] = changeBetween(before, now);
    const QString typed = now.sliced(same, now.size() - sameAtEnd - same);
    const QString kept = fitting(typed, held_, same, before.size() - sameAtEnd);
    if (kept.size() == typed.size()) return true;
    if (!kept.isEmpty())
        QMetaObject::invokeMethod(
            this,
            [this, kept] {
                if (auto* line = qobject_cast<QLineEdit*>(field_)) line->insert(kept);
            },
            Qt::QueuedConnection);
    return false;
}

// Once the edit is made, and out of the field's own handling of it: the user may be asked something.
void NativeField::tellCut() {
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (TextArea* area = area_; area && area->EditCut) deliver([area] { area->EditCut(); });
        },
        Qt::QueuedConnection);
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
    case QEvent::KeyPress: {
        const auto& key = *static_cast<QKeyEvent*>(event);
        const QPointer<NativeField> alive(this);
        if (owner_.keyTyped(keyText(key))) return true;
        if (!alive || !area_ || area_->ReadOnly) return false;
        // A key that does not fit is refused whole.
        const QString typed = keyInsertion(key, kind() == FieldKind::Document, area_->AcceptTabs);
        return fittingAtSelection(typed, held_).size() < typed.size();
    }
    case QEvent::InputMethod: {
        auto& input = *static_cast<QInputMethodEvent*>(event);
        if (area_->ReadOnly || input.commitString().isEmpty()) return false;
        const QString kept = fittingAtSelection(input.commitString(), held_);
        if (kept.size() < input.commitString().size())
            input.setCommitString(kept, input.replacementStart(), input.replacementLength());
        return false;
    }
    default:
        return false;
    }
}
