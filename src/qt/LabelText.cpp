#include "LabelText.h"

#include "FullLine.h"
#include "LineBeginning.h"
#include "LineBreaks.h"
#include "Styling.h"
#include "framework/Label.h"

#include <QFontMetrics>
#include <QStringList>

#include <string_view>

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

QString endedWithEllipsis(std::string_view line, const QFontMetrics& metrics, int width) {
    const LineBeginning beginning = lineBeginning(line, width);
    const QString shown = beginning.cut ? beginning.text + QChar(0x2026) : beginning.text;
    return metrics.elidedText(shown, Qt::ElideRight, width);
}

// A single-line label: its lines each from its beginning, within its width. No more of the text is read
// than the lines that its height holds can show, each with its line break.
void setLines(LabelText& drawn, std::string_view text, const Label& label) {
    const QFontMetrics metrics(drawn.font);
    const std::size_t linesHeld = label.Height / metrics.lineSpacing() + 1;
    QStringList shown;
    for (const std::string_view line : linesOf(text.substr(0, linesHeld * (lineBytesRead(label.Width) + 2))))
        shown << endedWithEllipsis(line, metrics, label.Width);
    drawn.text = shown.join(QLatin1Char('\n'));
}

} // namespace

LabelText labelText(const Label& label, const QFont& defaultFont) {
    LabelText drawn;
    drawn.font = fontOf(label, defaultFont);
    drawn.flags = Qt::AlignTop | alignment(label);
    const bool oneLineHigh = label.Height < 2 * fullLine(drawn.font).height();
    if (oneLineHigh) drawn.font = fittedFont(drawn.font, label.Height);
    const FullLine line = fullLine(drawn.font);
    // Qt sets the first line's ascent, not its accents, at the top of the rectangle it is given.
    drawn.top = line.ascent - QFontMetrics(drawn.font).ascent();
    if (oneLineHigh) drawn.top += (label.Height - line.height()) / 2;
    if (label.Multiline) {
        drawn.flags |= Qt::TextWordWrap;
        drawn.text = toQtText(label.Text);
    } else {
        setLines(drawn, label.Text.get(), label);
    }
    return drawn;
}
