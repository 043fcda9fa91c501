/*
 * Checks DecodeUtf8 against a table of byte strings. Each row gives the expected first code point
 * and the number of bytes it uses. A length of 0 means the decoder must report no character:
 * overlong forms, surrogates, values past the Unicode range, bad lead bytes, a lone continuation
 * byte and sequences cut short all fall here. In those rows the code is not compared.
 */
#include "framework/Utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Case {
    const char* what;
    // Only the first character of the text matters; any bytes after it check that the decoder
    // stops there.
    std::string text;
    char32_t code;
    std::size_t length; // 0: no character
};

const Case kCases[] = {
    {"ascii", "Ab", U'A', 1},
    {"nul", std::string("\0x", 2), 0, 1},
    {"two bytes", "\xC3\xA9t\xC3\xA9", 0xE9, 2},
    {"three bytes", "\xE2\x82\xAC", 0x20AC, 3},
    {"four bytes", "\xF0\x9F\x98\x80", 0x1F600, 4},
    {"smallest of two", "\xC2\x80", 0x80, 2},
    {"smallest of three", "\xE0\xA0\x80", 0x800, 3},
    {"smallest of four", "\xF0\x90\x80\x80", 0x10000, 4},
    {"below the surrogates", "\xED\x9F\xBF", 0xD7FF, 3},
    {"above the surrogates", "\xEE\x80\x80", 0xE000, 3},
    {"largest", "\xF4\x8F\xBF\xBF", 0x10FFFF, 4},
    {"empty", "", 0, 0},
    {"overlong two", "\xC0\x80", 0, 0},
    {"overlong two, highest", "\xC1\xBF", 0, 0},
    {"overlong three", "\xE0\x9F\xBF", 0, 0},
    {"overlong four", "\xF0\x8F\xBF\xBF", 0, 0},
    {"first surrogate", "\xED\xA0\x80", 0, 0},
    {"last surrogate", "\xED\xBF\xBF", 0, 0},
    {"beyond U+10FFFF", "\xF4\x90\x80\x80", 0, 0},
    {"lead beyond four bytes", "\xF5\x80\x80\x80", 0, 0},
    {"five-byte form", "\xF8\x88\x80\x80\x80", 0, 0},
    {"0xFF", "\xFF", 0, 0},
    {"continuation alone", "\x80", 0, 0},
    {"cut short after two of three", "\xE2\x82", 0, 0},
    {"cut short after three of four", "\xF0\x9F\x98", 0, 0},
    {"lead alone", "\xC3", 0, 0},
    {"cut short by ascii", "\xE2\x82" "A", 0, 0},
    {"cut short by a new lead", "\xC3\xC3\xA9", 0, 0},
};

// Rows are tried in order, and `what` is attached to each expectation to tell which row failed.
TEST(Utf8, DecodesTheFirstCharacterOrNoneWhenTheSequenceIsNotValid) {
    for (const Case& c : kCases) {
        const Utf8Character found = DecodeUtf8(c.text);
        EXPECT_EQ(found.length, c.length) << c.what;
        if (c.length != 0) {
            // For a rejected sequence the decoded code is left unchecked, so the decoder may leave
            // any value there.
            EXPECT_EQ(found.code, c.code) << c.what;
        }
    }
}

} // namespace
