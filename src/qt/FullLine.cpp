#include "FullLine.h"

#include <QFontInfo>
#include <QFontMetrics>

#include <algorithm>

namespace {
// Capitals with the tallest accents and the letters that reach lowest, of the Latin alphabets that names
// are written in.
const QString tallestAndDeepest = QStringLiteral("\u00C2\u00C5\u00C9\u00D1\u00D6\u0158\u00C7gjpqy");
} // namespace

FullLine fullLine(const QFont& font) {
    const QFontMetrics metrics(font);
    const QRect ink = metrics.tightBoundingRect(tallestAndDeepest);
    return {std::max(metrics.ascent(), -ink.top()), std::max(metrics.descent(), ink.bottom() + 1)};
}

QFont fittedFont(const QFont& font, int height) {
    QFont fitted = font;
    for (int size = QFontInfo(font).pixelSize(); size > 1 && fullLine(fitted).height() > height; --size)
        fitted.setPixelSize(size - 1);
    return fitted;
}
