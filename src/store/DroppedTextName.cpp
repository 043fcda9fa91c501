#include "store/DroppedTextName.h"

#include <cstddef>

namespace {
bool Continues(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// The byte offset after the first `count` code points from `from`, or the end.
std::size_t After(const std::string& s, std::size_t from, std::size_t count) {
    std::size_t i = from;
    for (std::size_t seen = 0; i < s.size() && seen < count; ++seen)
        do
            ++i;
        while (i < s.size() && Continues(s[i]));
    return i;
}
} // namespace

std::string NameFromDroppedText(const std::string& text) {
    constexpr std::size_t kLooked = 200;
    constexpr std::size_t kShown = 15;

    // Every byte below 33 is a whole character in UTF-8.
    std::size_t start = 0;
    while (start < text.size() && static_cast<unsigned char>(text[start]) < 33)
        ++start;

    std::string kept = text.substr(start, After(text, start, kLooked) - start);
    for (char& c : kept)
        if (c == '\r') c = ' ';

    const std::size_t shown = After(kept, 0, kShown);
    if (shown == 0) return " ";
    return kept.substr(0, shown) + (shown < kept.size() ? "..." : "");
}
