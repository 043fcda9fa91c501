#include "LabelText.h"

#include "LineBreaks.h"
#include "Styling.h"
#include "framework/Label.h"

#include <QFontMetrics>
#include <QStringList>

namespace {

QFont fontOf(const Label& label, const QFont& defaultFont) {
    QFont font = qtFont(defaultFont, label.TextFont, label.TextSize);
    font.setBold(label.Bold);
    font.setItalic(label.Italic);
    font.setUnderline(label.Underline);
    return font;
}

int alignment(const Label& label) {
    switch (label.TextAlign) {
    case Label::AlignCenter:
        return Qt::AlignHCenter;
    case Label::AlignRight:
        return Qt::AlignRight;
    default:
        return Qt::AlignLeft;
    }
}

QString endedWithEllipses(const QString& text, const QFont& font, int width) {
    const QFontMetrics metrics(font);
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines)
        line = metrics.elidedText(line, Qt::ElideRight, width);
    return lines.join(QLatin1Char('\n'));
}

} // namespace

LabelText labelText(const Label& label, const QFont& defaultFont) {
    LabelText drawn;
    drawn.font = fontOf(label, defaultFont);
    drawn.flags = Qt::AlignTop | alignment(label);
    const QString text = toQtText(label.Text);
    if (label.Multiline) {
        drawn.flags |= Qt::TextWordWrap;
        drawn.text = text;
    } else {
        drawn.text = endedWithEllipses(text, drawn.font, label.Width);
    }
    return drawn;
}
