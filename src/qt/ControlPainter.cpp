/*
 * Implements paintWindow. It fills the background, then walks the window's controls in order and
 * skips those that are not visual, not shown, or are a text field's placeholder label. Each
 * control is painted inside save and restore, so pens, fonts and clips don't carry over to the
 * next. Lines are drawn unclipped between their end points. Every other control is clipped to its
 * box and dispatched by dynamic type. Push buttons and check boxes use the widget's QStyle, and
 * they look pressed only while the window's pointer state holds the press on them.
 */
#include "ControlPainter.h"

#include "LabelText.h"
#include "LineBreaks.h"
#include "Styling.h"
#include "framework/Canvas.h"
#include "framework/CheckBox.h"
#include "framework/Label.h"
#include "framework/Line.h"
#include "framework/PushButton.h"
#include "framework/Rectangle.h"
#include "framework/TextArea.h"
#include "framework/Window.h"

#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

#include <algorithm>

namespace {
QRect qtRect(const Control& c) {
    return QRect(c.Left, c.Top, c.Width, c.Height);
}

// The top and left edges in one colour, the bottom and right edges in the other, which wins at the
// two corners they share.
void paintRectangle(QPainter& p, const Rectangle& r) {
    const QRect box = qtRect(r);
    p.fillRect(box, qtColor(r.FillColor));
    // The border is clamped to the box, so a width of 5 on a box 20 by 3 paints 3.
    const int border = std::min({r.BorderWidth.get(), box.width(), box.height()});
    if (border <= 0) return;
    p.fillRect(QRect(box.left(), box.top(), box.width(), border), qtColor(r.TopLeftColor));
    p.fillRect(QRect(box.left(), box.top(), border, box.height()), qtColor(r.TopLeftColor));
    // QRect::bottom() is top + height - 1, so for top 0, height 20 and border 2, the bottom band
    // covers rows 18 and 19.
    p.fillRect(QRect(box.left(), box.bottom() - border + 1, box.width(), border),
               qtColor(r.BottomRightColor));
    p.fillRect(QRect(box.right() - border + 1, box.top(), border, box.height()), qtColor(r.BottomRightColor));
}

void paintCanvas(QPainter& p, const Canvas& c) {
    const auto& picture = c.Backdrop.get();
    // A canvas without a picture, or with an empty one, paints nothing.
    if (!picture || picture->pixels().empty()) return;
    // The picture is drawn unscaled at the control's top-left; the clip set in paintWindow cuts
    // off anything past the box.
    p.drawImage(QPoint(c.Left, c.Top), qtImage(*picture));
}

void paintLabel(QPainter& p, const Label& l, const QWidget& widget) {
    // labelText supplies the font, the alignment flags, the text and the vertical offset used to
    // draw it.
    const LabelText drawn = labelText(l, widget.font());
    p.setFont(drawn.font);
    p.setPen(qtColor(l.TextColor));
    p.drawText(qtRect(l).translated(0, drawn.top), drawn.flags, drawn.text);
}

void paintLine(QPainter& p, const Line& l) {
    QPen pen(qtColor(l.LineColor), l.BorderWidth);
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    p.drawLine(l.X1, l.Y1, l.X2, l.Y2);
}

QStyleOptionButton buttonOption(const Control& c, const QWidget& widget) {
    QStyleOptionButton option;
    option.initFrom(&widget);
    option.rect = qtRect(c);
    // Focus and hover are cleared so the style never shows them; the only pressed look comes from
    // heldDown.
    option.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
    // The control draws as enabled only if both it and the widget are enabled.
    option.state.setFlag(QStyle::State_Enabled, c.Enabled && widget.isEnabled());
    return option;
}

// Held down: the press started on it and the pointer is still over it.
bool heldDown(Window& window, const Control& c) {
    const PointerState& pointer = window.pointer();
    // Both conditions are needed: a press that started elsewhere, or a pointer that has moved off,
    // leaves the button raised.
    return pointer.capture == PointerState::Capture::Control && pointer.captured == &c &&
           pointer.hovered == &c;
}

void paintPushButton(QPainter& p, Window& window, const PushButton& b, const QWidget& widget) {
    QStyleOptionButton option = buttonOption(b, widget);
    option.text = toQtText(b.Caption);
    option.state |= heldDown(window, b) ? QStyle::State_Sunken : QStyle::State_Raised;
    if (b.Default) option.features |= QStyleOptionButton::DefaultButton;
    widget.style()->drawControl(QStyle::CE_PushButton, &option, &p, &widget);
}

void paintCheckBox(QPainter& p, Window& window, const CheckBox& b, const QWidget& widget) {
    QStyleOptionButton option = buttonOption(b, widget);
    option.text = toQtText(b.Caption);
    option.state |= b.Value ? QStyle::State_On : QStyle::State_Off;
    if (heldDown(window, b)) option.state |= QStyle::State_Sunken;
    widget.style()->drawControl(QStyle::CE_CheckBox, &option, &p, &widget);
}

// A label inside a text field is the field's placeholder, which the native field shows.
bool isPlaceholder(const Control& c) {
    // A label counts as a placeholder only when its direct parent is a TextArea.
    return dynamic_cast<const Label*>(&c) && dynamic_cast<const TextArea*>(c.Parent);
}

void paintControl(QPainter& p, Window& window, const Control& c, const QWidget& widget) {
    // The first type that matches wins; any other control type paints nothing here.
    if (auto* r = dynamic_cast<const Rectangle*>(&c)) return paintRectangle(p, *r);
    if (auto* canvas = dynamic_cast<const Canvas*>(&c)) return paintCanvas(p, *canvas);
    if (auto* l = dynamic_cast<const Label*>(&c)) return paintLabel(p, *l, widget);
    if (auto* b = dynamic_cast<const PushButton*>(&c)) return paintPushButton(p, window, *b, widget);
    if (auto* b = dynamic_cast<const CheckBox*>(&c)) return paintCheckBox(p, window, *b, widget);
}
} // namespace

void paintWindow(QPainter& painter, Window& window, const QWidget& widget) {
    // Without HasBackColor, the widget palette's window brush fills the background.
    painter.fillRect(widget.rect(),
                     window.HasBackColor ? QBrush(qtColor(window.BackColor)) : widget.palette().window());
    // Controls later in the list paint over earlier ones, which gives the stacking order.
    for (const auto& c : window.controls()) {
        if (!c->isVisual() || !c->shown() || isPlaceholder(*c)) continue;
        painter.save();
        // A line is drawn between its end points, wherever its box is.
        if (auto* line = dynamic_cast<const Line*>(c.get())) {
            paintLine(painter, *line);
        } else {
            // The clip keeps each control inside its own box.
            painter.setClipRect(qtRect(*c));
            paintControl(painter, window, *c, widget);
        }
        painter.restore();
    }
}
