#include "cleanslate/ShownName.h"

#include "framework/Utf8.h"

namespace cleanslate {

namespace {

constexpr char kMark = '?';

bool BreaksOrHides(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

} // namespace

std::string ShownName(std::string_view name) {
    std::string shown;
    while (!name.empty()) {
        const Utf8Character c = DecodeUtf8(name);
        if (c.length == 0 || BreaksOrHides(c.code))
            shown += kMark;
        else
            shown += name.substr(0, c.length);
        // An invalid byte is one mark; the next one may begin a valid sequence.
        name.remove_prefix(c.length == 0 ? 1 : c.length);
    }
    return shown;
}

} // namespace cleanslate
