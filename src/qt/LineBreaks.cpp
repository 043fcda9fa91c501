#include "LineBreaks.h"

QString toQtText(const std::string& text) {
    QString result = QString::fromStdString(text);
    result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    result.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return result;
}

std::string fromQtText(const QString& text) {
    QString result = text;
    result.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    result.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    result.replace(QChar::ParagraphSeparator, QLatin1Char('\r'));
    result.replace(QChar::LineSeparator, QLatin1Char('\r'));
    return result.toStdString();
}
