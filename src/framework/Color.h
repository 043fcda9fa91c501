#pragma once
#include <cstdint>

// A 24-bit RGB colour: red in bits 16-23, green in bits 8-15, blue in bits 0-7.
struct Color {
    int Red = 0;
    int Green = 0;
    int Blue = 0;

    constexpr Color() = default;
    constexpr Color(int r, int g, int b) : Red(r), Green(g), Blue(b) {}
    static constexpr Color fromValue(std::uint32_t v) {
        return Color(static_cast<int>((v >> 16) & 0xFF), static_cast<int>((v >> 8) & 0xFF),
                     static_cast<int>(v & 0xFF));
    }
    constexpr std::uint32_t value() const {
        return (static_cast<std::uint32_t>(Red & 0xFF) << 16) | (static_cast<std::uint32_t>(Green & 0xFF) << 8) |
               static_cast<std::uint32_t>(Blue & 0xFF);
    }
    friend constexpr bool operator==(const Color&, const Color&) = default;
};

// The runtime's RGB constructor.
constexpr Color RGB(int r, int g, int b) { return Color(r, g, b); }
