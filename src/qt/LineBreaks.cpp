/*
 * Splits the program's text into lines at any of the three breaks, and converts between the
 * program's carriage-return breaks and Qt's line feeds.
 */
#include "LineBreaks.h"

#include <QStringList>

std::vector<std::string_view> linesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    for (;;) {
        const std::size_t end = text.find_first_of("\r\n");
        lines.push_back(text.substr(0, end));
        // At least one line always comes back: empty text gives one empty line, and a trailing
        // break gives a trailing empty line.
        if (end == std::string_view::npos) return lines;
        // A "\r\n" pair is skipped as one break: "a\r\nb" gives "a","b", while "a\n\rb" gives
        // "a","","b".
        text.remove_prefix(end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1));
    }
}

QString toQtText(const std::string& text) {
    QStringList lines;
    for (const std::string_view line : linesOf(text))
        lines << QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
    return lines.join(QLatin1Char('\n'));
}

std::string fromQtText(const QString& text) {
    QString result = text;
    // The pair is replaced first, so it becomes a single "\r" rather than two.
    result.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    result.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    result.replace(QChar::ParagraphSeparator, QLatin1Char('\r'));
    result.replace(QChar::LineSeparator, QLatin1Char('\r'));
    return result.toStdString();
}
