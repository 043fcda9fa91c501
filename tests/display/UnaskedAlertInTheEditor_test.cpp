// The user types on in the plate editor while a save in the background fails: the alert comes up, and every
// key, Space and Return included, still goes into the editor's field; the alert stays until the user clicks
// its button. Nothing waits for its answer: the refused save is made again while it is up, every key typed
// meanwhile reaches the disk, and a quit ends the program as at any other time.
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

    // Whether the field holds every key typed so far, as its Select All and Copy put it on the clipboard:
    // the keys before them have been read by then. `inTheField` is what it held last.
    bool fieldHoldsWhatWasTyped(std::optional<std::string>& inTheField) const {
        typeWithControl(XK_a);
        typeWithControl(XK_c);
        return x11test::waitUntil([&] {
            inTheField = selectionText("CLIPBOARD");
            return inTheField == typed;
        });
    }

    // A window of the program's besides the palette and the editor, on screen now.
    ::Window alertBeside(::Window editor) const {
        for (::Window window : shownWindowsOf(program))
            if (window != palette && window != editor) return window;
        return 0;
    }

    // The next save refused (a FIFO holds the preference file's place), then typing on while it comes due
    // until the alert that tells it shows; 0 when none came.
    ::Window typeUntilTheRefusalIsTold(::Window editor) {
        typed = *textOnDisk();
        fs::remove(preferenceFile());
        if (!MakeSpecialItem(SpecialItem::Fifo, preferenceFile())) return 0;
        const std::string words = "on and on ";
        ::Window alert = 0;
        for (std::size_t n = 0; alert == 0 && n < 200; ++n) {
            typeLetter(words[n % words.size()]);
            alert = alertBeside(editor);
        }
        return alert;
    }

    std::string onDisk() const { return textOnDisk().value_or("(not a preference file)"); }

    std::string typed;
};

TEST_F(UnaskedAlertInTheEditor, EveryKeyGoesOnIntoTheFieldAndTheAlertWaitsForAClickOnItsButton) {
    const ::Window editor = startTyping();
    ASSERT_NE(editor, 0u) << "no editor that takes letters";
    const ::Window alert = typeUntilTheRefusalIsTold(editor);
    ASSERT_NE(alert, 0u) << "the refused save was not told";
    EXPECT_EQ(cardinal(alert, "_NET_WM_USER_TIME"), 0) << "the window manager may focus it as it maps";
    for (char letter : std::string("still typing\nin the field "))
        typeLetter(letter);

    std::optional<std::string> inTheField;
    EXPECT_TRUE(fieldHoldsWhatWasTyped(inTheField))
        << "the field holds \"" << inTheField.value_or("") << "\", typed was \"" << typed << "\"";
    EXPECT_TRUE(desktop->viewable(alert)) << "a key typed into the field answered the alert";
    EXPECT_TRUE(desktop->focusIn(editor)) << "the alert took the keyboard";

    const ContentArea area = contentOf(alert);
    clickAt(alert, area.width - 50, area.height - 25); // its OK button, in the bottom right corner
    EXPECT_TRUE(x11test::waitUntil([&] { return !desktop->viewable(alert); })) << "the click left it up";
}

TEST_F(UnaskedAlertInTheEditor, WhileItIsUpTheRefusedSaveIsMadeAgainAndEveryKeyTypedReachesTheDisk) {
    const ::Window editor = startTyping();
    ASSERT_NE(editor, 0u) << "no editor that takes letters";
    const ::Window alert = typeUntilTheRefusalIsTold(editor);
    ASSERT_NE(alert, 0u) << "the refused save was not told";

    fs::remove(preferenceFile()); // the disk takes it again
    EXPECT_TRUE(x11test::waitUntil([&] { return textOnDisk() == typed; }, 20s))
        << "on disk \"" << onDisk() << "\", typed was \"" << typed << "\"";
    for (char letter : std::string("and more"))
        typeLetter(letter);
    // Every change is on disk within about two seconds: a moment later the program is killed.
    std::this_thread::sleep_for(3s);
    EXPECT_TRUE(desktop->viewable(alert)) << "the alert went without a click";
    kill(program, SIGKILL);
    ASSERT_TRUE(waitForExit().has_value());
    EXPECT_EQ(textOnDisk(), typed);
}

TEST_F(UnaskedAlertInTheEditor, WhileItIsUpAQuitSignalEndsTheProgramWithEveryKeyOnDisk) {
    const ::Window editor = startTyping();
    ASSERT_NE(editor, 0u) << "no editor that takes letters";
    ASSERT_NE(typeUntilTheRefusalIsTold(editor), 0u) << "the refused save was not told";
    fs::remove(preferenceFile());
    typeLetter('x');
    // The signal comes once the program has read the letter, which a busy machine may hold back.
    std::optional<std::string> inTheField;
    ASSERT_TRUE(fieldHoldsWhatWasTyped(inTheField))
        << "the field holds \"" << inTheField.value_or("") << "\", typed was \"" << typed << "\"";

    kill(program, SIGTERM);
    const std::optional<int> status = waitForExit();
    ASSERT_TRUE(status.has_value()) << "the program did not end";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "status " << *status;
    EXPECT_EQ(textOnDisk(), typed);
}

} // namespace
} // namespace display
