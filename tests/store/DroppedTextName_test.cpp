/*
 * Checks NameFromDroppedText, which names a dropped text after its first characters. Leading
 * blanks and control characters are skipped, each carriage return becomes a space, and at most 15
 * characters, counted as characters and not bytes, are kept, with "..." added when more follow. An
 * empty or all-blank text gives a single space.
 */
#include "store/DroppedTextName.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Repeat(const std::string& s, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += s;
    return out;
}

TEST(DroppedTextName, FollowsTheTextsFirstCharacters) {
    const std::string e = "\xC3\xA9"; // é: two bytes, one character
    struct Case {
        std::string text, name;
    };
    const Case cases[] = {
        {"Bonjour\rle monde", "Bonjour le mond..."},
        {"Bonjour", "Bonjour"},
        {" \t\r\n\001Bonjour", "Bonjour"},
        {"abcdefghijklmno", "abcdefghijklmno"},
        {"abcdefghijklmnop", "abcdefghijklmno..."},
        {"a\rb\r", "a b "},
        {"a\nb", "a\nb"},
        {"a\tb  c", "a\tb  c"},
        {"", " "},
        {" \t\r\n ", " "},
        {Repeat(e, 15), Repeat(e, 15)},
        {Repeat(e, 16), Repeat(e, 15) + "..."},
        {"abcdefghijklmn" + e + "xyz", "abcdefghijklmn" + e + "..."},
        {"\xC2\xA0x", "\xC2\xA0x"}, // a no-break space is no blank here
        {"\xE2\x82\xAC" + Repeat("1", 14), "\xE2\x82\xAC" + Repeat("1", 14)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NameFromDroppedText(c.text), c.name) << c.text;
}

// Millions of leading blanks or characters cost one pass, not one pass each.
TEST(DroppedTextName, AHugeTextIsNamedAtOnce) {
    // The four million leading spaces are skipped in one pass.
    EXPECT_EQ(NameFromDroppedText(std::string(4'000'000, ' ') + "Fin"), "Fin");
    EXPECT_EQ(NameFromDroppedText(std::string(4'000'000, '\r')), " ");
    // Long and 11 spaces made from returns give 15 characters; the remaining returns only add the
    // "...".
    EXPECT_EQ(NameFromDroppedText("Long" + std::string(4'000'000, '\r')),
              "Long" + std::string(11, ' ') + "...");
}

} // namespace
