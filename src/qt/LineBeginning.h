#pragma once
#include <QString>

#include <cstddef>
#include <string_view>

// The beginning of one line of a label's text (UTF-8, without line breaks) that holds all a label of
// `width` pixels can show of it, so that a line of megabytes costs no more to draw than a short one.
// It ends between two characters as the user sees them: a surrogate pair or a letter with its
// combining marks is kept whole or left out.
struct LineBeginning {
    QString text;
    // Part of the line was left out.
    bool cut = false;
};

LineBeginning lineBeginning(std::string_view line, int width);

// The most bytes of a line that lineBeginning reads.
std::size_t lineBytesRead(int width);
