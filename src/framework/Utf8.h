#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// One character at the start of a UTF-8 text: its code point and the bytes it takes.
struct Utf8Character {
    char32_t code = 0;
    // 0 when no valid sequence begins the text.
    std::size_t length = 0;
};

// The character that begins `text`. None for an empty text, a byte that begins no sequence, a sequence
// cut short, an overlong form, a surrogate or a code point beyond U+10FFFF.
Utf8Character DecodeUtf8(std::string_view text);

// `text` cut to at most `most` bytes, on a character's boundary; a text that fits comes back whole.
std::string FirstBytesOf(std::string text, std::size_t most);
