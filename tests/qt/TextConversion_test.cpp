/*
 * Checks the Qt side's text conversions without a display: line breaks between the program's
 * returns and Qt's line feeds, the splitting of a text into lines, the reading back of a user's
 * edit of a field, the text a key press gives, and menu shortcut notation. Each test walks a table
 * of cases, and a failure names the input that failed.
 */
#include <gtest/gtest.h>

#include "qt/FieldText.h"
#include "qt/KeyText.h"
#include "qt/LineBreaks.h"
#include "qt/MenuBridge.h"

#include <QKeyEvent>

namespace {

// Both texts of a case must convert into each other, both ways.
struct BreakCase {
    std::string program;
    QString qt;
};

TEST(LineBreaks, ProgramTextsBreakWithReturnsQtTextsWithLineFeeds) {
    const BreakCase cases[] = {
        {"one\rtwo", "one\ntwo"},
        {"  blanks  kept \r\r", "  blanks  kept \n\n"},
        {"", ""},
        {"\xC3\xA9t\xC3\xA9\rl\xC3\xA0", QString::fromUtf8("été\nlà")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(toQtText(c.program), c.qt) << c.program;
        EXPECT_EQ(fromQtText(c.qt), c.program) << c.program;
    }
}

// "\r\n" is one break while "\n\r" is two, leaving an empty line between them; a text ending in a
// break has an empty last line, and an empty text is one empty line.
TEST(LineBreaks, ATextsLinesEndAtEveryFormOfLineBreak) {
    using Lines = std::vector<std::string_view>;
    const std::pair<std::string, Lines> cases[] = {
        {"one", {"one"}},
        {"", {""}},
        {"one\rtwo", {"one", "two"}},
        {"a\r\nb\nc", {"a", "b", "c"}},
        {"a\n\rb", {"a", "", "b"}},
        {"  blanks  kept \r\r", {"  blanks  kept ", "", ""}},
        {"\xC3\xA9t\xC3\xA9\rl\xC3\xA0", {"\xC3\xA9t\xC3\xA9", "l\xC3\xA0"}},
    };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(linesOf(text), lines) << text;
}

// These forms do not come back as they went: Windows line breaks and paragraph separators both
// become a single break.
TEST(LineBreaks, ForeignLineBreaksBecomeOneReturn) {
    EXPECT_EQ(fromQtText("a\r\nb"), "a\rb");
    EXPECT_EQ(fromQtText(QString("a") + QChar(QChar::ParagraphSeparator) + "b"), "a\rb");
    EXPECT_EQ(toQtText("a\r\nb"), "a\nb");
}

// held is the text the program keeps, now is what the field shows after the user's edit, and
// expected is what editedText must give back.
struct EditCase {
    const char* what;
    std::string held;
    FieldKind kind;
    QString now;
    std::string expected;
};

// What the field shows of `held`, with `from` replaced by `to`: the user's edit.
QString edited(const std::string& held, FieldKind kind, const QString& from, const QString& to) {
    QString shown = fieldText(held, kind);
    // replace changes every occurrence of from, so each case picks a from that appears once.
    shown.replace(from, to);
    return shown;
}

TEST(FieldText, OnlyTheSpanTheUserChangedIsReadBack) {
    const QString paragraph(QChar(QChar::ParagraphSeparator));
    const QString lineSeparator(QChar(QChar::LineSeparator));
    // Parts the user left alone keep their bytes, such as "\r\n", "\n" and the byte 0xFF. Each
    // break the user types, whether a paragraph separator, a line separator or a line feed, comes
    // back as a return.
    const EditCase cases[] = {
        {"line breaks of every form kept", "a\r\nb\nc\rd", FieldKind::Document,
         edited("a\r\nb\nc\rd", FieldKind::Document, "d", "e"), "a\r\nb\nc\re"},
        {"typed line breaks are returns", "ab", FieldKind::Document, "a" + paragraph + lineSeparator + "\nb",
         "a\r\r\rb"},
        {"a line break removed", "a\r\nb", FieldKind::Document, "ab", "ab"},
        {"a byte that is not UTF-8 kept", "a\xFF b", FieldKind::SingleLine,
         edited("a\xFF b", FieldKind::SingleLine, "b", "c"), "a\xFF c"},
        {"a pasted no-break space kept", "ab", FieldKind::SingleLine,
         QString::fromUtf8("a\xC2\xA0"
                           "b"),
         "a\xC2\xA0"
         "b"},
        {"a character beyond the BMP replaced", "\xF0\x9F\x98\x80", FieldKind::SingleLine,
         QString::fromUtf8("\xF0\x9F\x98\x81"), "\xF0\x9F\x98\x81"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(editedText(c.held, c.kind, c.now), c.expected) << c.what;
}

TEST(FieldText, FieldsShowLineBreaksTheirOwnWay) {
    // A single-line field shows each break as a line feed and a document shows each as a paragraph
    // separator; "\r\n" counts as one break there.
    EXPECT_EQ(fieldText("a\r\nb\rc\nd", FieldKind::SingleLine), "a\nb\nc\nd");
    const QString paragraph(QChar(QChar::ParagraphSeparator));
    EXPECT_EQ(fieldText("a\r\nb\rc\nd", FieldKind::Document),
              "a" + paragraph + "b" + paragraph + "c" + paragraph + "d");
}

struct KeyCase {
    int key;
    Qt::KeyboardModifiers modifiers;
    QString typed;
    std::string expected;
};

// With Control held, Qt gives a control character, but the expected text is the key's own letter,
// capital with Shift. An arrow key with no text still gives a character, while Shift alone gives
// none.
TEST(KeyText, TypedTextAsTheWindowsKeyDownSeesIt) {
    const KeyCase cases[] = {
        {Qt::Key_A, Qt::NoModifier, "a", "a"},
        {Qt::Key_A, Qt::ShiftModifier, "A", "A"},
        {Qt::Key_W, Qt::ControlModifier, "\x17", "w"},
        {Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier, "\x17", "W"},
        {Qt::Key_Return, Qt::NoModifier, "\r", "\r"},
        {Qt::Key_Enter, Qt::KeypadModifier, "\r", "\r"},
        {Qt::Key_Escape, Qt::NoModifier, "\x1b", "\x1b"},
        {Qt::Key_Left, Qt::NoModifier, "", "\x1c"},
        {Qt::Key_Shift, Qt::ShiftModifier, "", ""},
        {Qt::Key_Eacute, Qt::NoModifier, QString::fromUtf8("é"), "\xC3\xA9"},
    };
    for (const auto& c : cases) {
        const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, c.typed);
        EXPECT_EQ(keyText(event), c.expected) << c.key;
    }
}

// Cmd becomes Control and Option becomes Alt; an empty notation gives an empty sequence.
TEST(MenuShortcuts, CommandKeyIsControlOnLinux) {
    const std::pair<std::string, QKeySequence> cases[] = {
        {"Cmd+X", QKeySequence(Qt::CTRL | Qt::Key_X)},
        {"Cmd+?", QKeySequence(Qt::CTRL | Qt::Key_Question)},
        {"Shift+Cmd+Z", QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_Z)},
        {"Option+Cmd+H", QKeySequence(Qt::ALT | Qt::CTRL | Qt::Key_H)},
        {"", QKeySequence()},
    };
    for (const auto& [notation, expected] : cases)
        EXPECT_EQ(shortcutFor(notation), expected) << notation;
}

} // namespace
