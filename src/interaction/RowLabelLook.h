#pragma once
#include "framework/Color.h"

#include <string>

// How a palette row's label shows a plate, from its name and text alone.
struct RowLabelLook {
    std::string text;
    Color textColor;
    bool italic = false;
    // 0 is the framework's default size.
    int textSize = 0;
};

// An empty plate shows `emptyText` in white; a plate without text is italic; a one-character name
// equal to a one-character text (same code point, so "a" and "A" differ) is drawn large. The row has
// one line: a line break in the name shows as a space.
RowLabelLook LookOfRow(const std::string& name, const std::string& text, const std::string& emptyText);
