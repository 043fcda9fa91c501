#include <gtest/gtest.h>

#include "qt/KeyText.h"
#include "qt/LineBreaks.h"
#include "qt/MenuBridge.h"

#include <QKeyEvent>

namespace {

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

TEST(LineBreaks, ForeignLineBreaksBecomeOneReturn) {
    EXPECT_EQ(fromQtText("a\r\nb"), "a\rb");
    EXPECT_EQ(fromQtText(QString("a") + QChar(QChar::ParagraphSeparator) + "b"), "a\rb");
    EXPECT_EQ(toQtText("a\r\nb"), "a\nb");
}

struct KeyCase {
    int key;
    Qt::KeyboardModifiers modifiers;
    QString typed;
    std::string expected;
};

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
