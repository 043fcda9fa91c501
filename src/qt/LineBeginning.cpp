#include "LineBeginning.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace {
// No font shows more than about one character a pixel; a character takes up to four UTF-16 units with
// its marks.
qsizetype unitsShown(int width) {
    return 4 * static_cast<qsizetype>(width);
}
} // namespace

// A UTF-8 sequence takes at most four bytes and gives at least one UTF-16 unit, so these bytes hold more
// whole characters than the units kept, whatever sequence their end breaks.
std::size_t lineBytesRead(int width) {
    return 4 * static_cast<std::size_t>(unitsShown(width) + 1);
}

LineBeginning lineBeginning(std::string_view line, int width) {
    const qsizetype units = unitsShown(width);
    const std::size_t bytes = std::min(line.size(), lineBytesRead(width));
    QString text = QString::fromUtf8(line.data(), static_cast<qsizetype>(bytes));
    if (bytes == line.size() && text.size() <= units) return {text, false};
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    characters.setPosition(units);
    if (!characters.isAtBoundary()) characters.toPreviousBoundary();
    text.truncate(characters.position());
    return {text, true};
}
