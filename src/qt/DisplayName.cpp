/*
 * Splits each display name at its last colon into a host and a display number, drops any screen
 * number after a dot, and compares the two results; if either name fails to parse, the raw strings
 * are compared instead.
 */
#include "DisplayName.h"

#include <charconv>
#include <optional>

namespace {
struct XServer {
    std::string_view host;
    unsigned long display;
    bool operator==(const XServer&) const = default;
};

// Decimal digits only, and no more than fit.
std::optional<unsigned long> number(std::string_view digits) {
    unsigned long value = 0;
    // An empty span, a sign or a value beyond unsigned long fails here, so ":" or ":.0" does not
    // parse.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

std::optional<XServer> serverOf(std::string_view name) {
    const std::size_t colon = name.rfind(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const std::string_view host = name.substr(0, colon);
    const std::string_view rest = name.substr(colon + 1);
    const std::size_t dot = rest.find('.');
    const std::optional<unsigned long> display = number(rest.substr(0, dot));
    if (!display || (dot != std::string_view::npos && !number(rest.substr(dot + 1)))) return std::nullopt;
    // "unix:0" and ":0.1" both give an empty host and display 0, so they match.
    return XServer{host == "unix" ? std::string_view() : host, *display};
}
} // namespace

bool sameXServer(std::string_view a, std::string_view b) {
    const std::optional<XServer> first = serverOf(a);
    const std::optional<XServer> second = serverOf(b);
    return first && second ? *first == *second : a == b;
}
