#include "cleanslate/ShownName.h"

namespace cleanslate {

namespace {

constexpr char kMark = '?';

// The length of the valid UTF-8 sequence that begins the text, 0 when there is none; the code point
// goes to codePoint. Overlong forms, surrogates and code points beyond U+10FFFF are not valid.
std::size_t DecodeFirst(std::string_view text, char32_t& codePoint) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, codePoint = lead & 0x1F, minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, codePoint = lead & 0x0F, minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, codePoint = lead & 0x07, minimum = 0x10000;
    } else {
        return 0;
    }
    if (text.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        codePoint = (codePoint << 6) | (byte(i) & 0x3F);
    }
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    return codePoint < minimum || codePoint > 0x10FFFF || surrogate ? 0 : length;
}

bool BreaksOrHides(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

} // namespace

std::string ShownName(std::string_view name) {
    std::string shown;
    while (!name.empty()) {
        char32_t codePoint = 0;
        const std::size_t length = DecodeFirst(name, codePoint);
        if (length == 0 || BreaksOrHides(codePoint))
            shown += kMark;
        else
            shown += name.substr(0, length);
        // An invalid byte is one mark; the next one may begin a valid sequence.
        name.remove_prefix(length == 0 ? 1 : length);
    }
    return shown;
}

} // namespace cleanslate
