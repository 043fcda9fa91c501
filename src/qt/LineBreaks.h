#pragma once
#include <QString>

#include <string>
#include <string_view>
#include <vector>

// The program's texts break lines with a carriage return; Qt and the other applications on Linux
// with a line feed. Texts are converted where they cross between the two, and only there.

// "\r\n" and a lone "\r" become "\n".
QString toQtText(const std::string& text);
// "\r\n", a lone "\n" and Qt's paragraph and line separators become "\r".
std::string fromQtText(const QString& text);
// The text's lines, each without its break: "\r\n", a lone "\r" or a lone "\n" ends a line.
std::vector<std::string_view> linesOf(std::string_view text);
