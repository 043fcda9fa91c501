// The user types on in the plate editor while a save in the background fails: the alert comes up, and every
// key, Space and Return included, still goes into the editor's field; the alert stays until the user clicks
// its button.
#include "TypingInTheEditor.h"
#include "support/ItemsThatAreNotFiles.h"

#include <X11/keysym.h>

#include <thread>

namespace display {
namespace {

class UnaskedAlertInTheEditor : public TypingInTheEditor {
  protected:
    // One key, at a steady typist's pace; a line break is Return.
    void typeLetter(char letter) {
        typeKey(letter == ' '    ? XK_space
                : letter == '\n' ? XK_Return
                                 : XStringToKeysym(std::string(1, letter).c_str()));
        typed += letter;
        std::this_thread::sleep_for(60ms);
    }

    void typeWithControl(KeySym key) const {
        const KeyCode control = XKeysymToKeycode(display, XK_Control_L);
        XTestFakeKeyEvent(display, control, True, CurrentTime);
        typeKey(key);
        XTestFakeKeyEvent(display, control, False, CurrentTime);
        XSync(display, False);
    }

    // A window of the program's besides the palette and the editor, on screen now.
    ::Window alertBeside(::Window editor) const {
        for (::Window window : shownWindowsOf(program))
            if (window != palette && window != editor) return window;
        return 0;
    }

    std::string typed;
};

TEST_F(UnaskedAlertInTheEditor, EveryKeyGoesOnIntoTheFieldAndTheAlertWaitsForAClickOnItsButton) {
    const ::Window editor = startTyping();
    ASSERT_NE(editor, 0u) << "no editor that takes letters";
    typed = *textOnDisk();
    // The next save is refused: a FIFO holds the preference file's place.
    fs::remove(preferenceFile());
    ASSERT_TRUE(MakeSpecialItem(SpecialItem::Fifo, preferenceFile()));

    // Typing on while the save comes due, and on after the alert came.
    const std::string words = "on and on ";
    ::Window alert = 0;
    for (std::size_t n = 0; alert == 0 && n < 200; ++n) {
        typeLetter(words[n % words.size()]);
        alert = alertBeside(editor);
    }
    ASSERT_NE(alert, 0u) << "the refused save was not told";
    for (char letter : std::string("still typing\nin the field "))
        typeLetter(letter);

    typeWithControl(XK_a);
    typeWithControl(XK_c);
    std::optional<std::string> inTheField;
    EXPECT_TRUE(x11test::waitUntil([&] {
        inTheField = selectionText("CLIPBOARD");
        return inTheField == typed;
    })) << "the field holds \""
        << inTheField.value_or("") << "\", typed was \"" << typed << "\"";
    EXPECT_TRUE(desktop->viewable(alert)) << "a key typed into the field answered the alert";
    EXPECT_TRUE(desktop->focusIn(editor)) << "the alert took the keyboard";

    const ContentArea area = contentOf(alert);
    clickAt(alert, area.width - 50, area.height - 25); // its OK button, in the bottom right corner
    EXPECT_TRUE(x11test::waitUntil([&] { return !desktop->viewable(alert); })) << "the click left it up";
}

} // namespace
} // namespace display
