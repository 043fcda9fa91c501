#include "FieldWrapping.h"

#include <QTextBoundaryFinder>

namespace {
// Wider than any line a field shows, so that such a run was broken anywhere already; short enough
// that looking over it for each line costs next to nothing.
constexpr qsizetype longestRunWrappedAtBreaks = 1000;

bool hasLongRun(QStringView paragraph) {
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, paragraph);
    for (qsizetype start = 0; start < paragraph.size(); start = breaks.position())
        if (breaks.toNextBoundary() - start > longestRunWrappedAtBreaks) return true;
    return false;
}
} // namespace

// Each paragraph is laid out on its own; Qt's line breaks do not end at a paragraph separator.
QTextOption::WrapMode fieldWrapping(const QString& text) {
    for (const QStringView paragraph : QStringTokenizer(text, QChar(QChar::ParagraphSeparator)))
        if (hasLongRun(paragraph)) return QTextOption::WrapAnywhere;
    return QTextOption::WrapAtWordBoundaryOrAnywhere;
}
