/*
 * Checks LookOfRow, which turns a plate's name and text, along with the word to show for an empty
 * row, into the label's text, colour, italic flag and size.
 */
#include "interaction/RowLabelLook.h"

#include <gtest/gtest.h>

namespace {

const Color white(0xFF, 0xFF, 0xFF);
const Color black(0, 0, 0);

TEST(RowLabelLook, FollowsNameAndText) {
    struct Case {
        const char* name;
        const char* text;
        const char* shown;
        Color colour;
        bool italic;
        int size;
    };
    // Empty name and text show the given word in white italic. A name without text is italic, and
    // a text without a name shows nothing. Size 16 comes only when name and text are identical and
    // one character long, so "a" and "A" differ and "ab" stays at 0.
    const Case cases[] = {
        {"", "", "Vide", white, true, 0},
        {"", "pasted", "", black, false, 0},
        {"Name", "", "Name", black, true, 0},
        {"Name", "some text", "Name", black, false, 0},
        {"a", "a", "a", black, false, 16},
        {"\xC3\xA9", "\xC3\xA9", "\xC3\xA9", black, false, 16}, // é, two bytes, one character
        {"a", "A", "a", black, false, 0},
        {"ab", "ab", "ab", black, false, 0},
        {"a", "", "a", black, true, 0},
        {"\xC3\xA9", "\xC3\xA8", "\xC3\xA9", black, false, 0}, // é and è share their lead byte
        // The row has one line: each line break of the name, whatever its form, is one space.
        {"two\rlines", "text", "two lines", black, false, 0},
        {"two\nlines", "text", "two lines", black, false, 0},
        {"two\r\nlines", "", "two lines", black, true, 0},
        {"a\r\rb\r", "text", "a  b ", black, false, 0},
        {"\r", "\r", " ", black, false, 16},
    };
    for (const Case& c : cases) {
        RowLabelLook look = LookOfRow(c.name, c.text, "Vide");
        EXPECT_EQ(look.text, c.shown) << c.name << "|" << c.text;
        EXPECT_EQ(look.textColor, c.colour) << c.name << "|" << c.text;
        EXPECT_EQ(look.italic, c.italic) << c.name << "|" << c.text;
        EXPECT_EQ(look.textSize, c.size) << c.name << "|" << c.text;
    }
}

} // namespace
