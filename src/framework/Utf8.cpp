/*
 * Decodes one UTF-8 character by the class of its lead byte and checks each rule of a well-formed
 * sequence. Also cuts a text to a byte bound without splitting a character.
 */
#include "framework/Utf8.h"

Utf8Character DecodeUtf8(std::string_view text) {
    if (text.empty()) return {};
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    char32_t code = 0, smallest = 0;
    if (lead < 0x80) {
        return {lead, 1};
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, code = lead & 0x1F, smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, code = lead & 0x0F, smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, code = lead & 0x07, smallest = 0x10000;
    } else {
        return {};
    }
    if (text.size() < length) return {};
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return {};
        code = (code << 6) | (byte(i) & 0x3F);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    // `smallest` rejects overlong forms: E0 80 80 decodes to 0, below 0x800.
    if (code < smallest || code > 0x10FFFF || surrogate) return {};
    return {code, length};
}

std::string FirstBytesOf(std::string text, std::size_t most) {
    std::size_t end = most;
    if (text.size() <= end) return text;
    // Never between the bytes of one character: continuation bytes are 10xxxxxx.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    // When the walk back reaches 0, the result is empty.
    text.resize(end);
    return text;
}
