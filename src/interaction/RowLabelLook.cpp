#include "interaction/RowLabelLook.h"

namespace {
// One code point of UTF-8: a lead byte and only continuation bytes after it.
bool OneCharacter(const std::string& s) {
    if (s.empty()) return false;
    for (std::size_t i = 1; i < s.size(); ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return false;
    return (static_cast<unsigned char>(s[0]) & 0xC0) != 0x80;
}

// The row has one line: each line break of the name, "\r\n" included, is one space.
std::string OnOneLine(const std::string& name) {
    std::string line;
    line.reserve(name.size());
    for (std::size_t k = 0; k < name.size(); ++k) {
        if (name[k] == '\r' && k + 1 < name.size() && name[k + 1] == '\n') continue;
        line += name[k] == '\r' || name[k] == '\n' ? ' ' : name[k];
    }
    return line;
}
} // namespace

RowLabelLook LookOfRow(const std::string& name, const std::string& text, const std::string& emptyText) {
    RowLabelLook look;
    look.textSize = OneCharacter(name) && name == text ? 16 : 0;
    if (name.empty() && text.empty()) {
        look.text = emptyText;
        look.textColor = Color(0xFF, 0xFF, 0xFF);
    } else {
        look.text = OnOneLine(name);
        look.textColor = Color(0, 0, 0);
    }
    look.italic = text.empty();
    return look;
}
