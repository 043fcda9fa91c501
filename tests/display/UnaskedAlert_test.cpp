// An alert that comes without the user's act (here a save in the background that fails) shows in front of
// every window and on every desktop, but the keyboard stays with the application the user types in (a GTK
// one, which keeps the focus as long as the window manager lets it) until the user clicks the alert.
#include "ChangeOnDisplay.h"
#include "support/ItemsThatAreNotFiles.h"

#include <thread>

namespace display {
namespace {

class UnaskedAlert : public ChangeOnDisplay {
  protected:
    // A GTK entry that writes what was typed into it to `typed` when Return is pressed, then ends.
    ::Window startGtkEntry() {
        gtk = startOther(
            "sh", {"-c", "exec zenity --entry --title=elsewhere --width=260 >\"$0\"", typed().string()});
        ::Window entry = 0;
        EXPECT_TRUE(x11test::waitUntil(
            [&] {
                const std::vector<::Window> shown = shownWindowsOf(gtk);
                entry = shown.empty() ? 0 : shown.front();
                return entry != 0;
            },
            20s))
            << "no zenity";
        if (entry == 0) return 0;
        // Clear of the palette and of the alert, which opens in the middle of the screen.
        XMoveWindow(display, entry, 520, 440);
        XSync(display, False);
        EXPECT_TRUE(x11test::waitUntil([&] { return contentOf(entry).top >= 440; }));
        return entry;
    }

    fs::path typed() const { return root / "typed"; }

    void typeWord(const std::string& word) const {
        for (char letter : word) {
            typeKey(XStringToKeysym(std::string(1, letter).c_str()));
            std::this_thread::sleep_for(60ms);
        }
    }

    bool above(::Window window) const {
        Atom type = 0;
        int format = 0;
        unsigned long count = 0, remaining = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display, window, desktop->atom("_NET_WM_STATE"), 0, 32, False, XA_ATOM, &type,
                               &format, &count, &remaining, &data) != Success ||
            data == nullptr)
            return false;
        const auto* states = reinterpret_cast<const Atom*>(data);
        const bool found =
            std::find(states, states + count, desktop->atom("_NET_WM_STATE_ABOVE")) != states + count;
        XFree(data);
        return found;
    }

    // The palette, zenity's entry in front with the keyboard, and the next save refused: a FIFO holds the
    // preference file's place.
    void startBesideAGtkEntryWithTheSaveRefused(::Window& palette, ::Window& entry) {
        prepare(LockedColourThree());
        palette = startShowingEightRows();
        ASSERT_NE(palette, 0u) << "no palette on screen";
        entry = startGtkEntry();
        ASSERT_NE(entry, 0u);
        ASSERT_TRUE(desktop->activate(entry));
        fs::remove(preferenceFile());
        ASSERT_TRUE(MakeSpecialItem(SpecialItem::Fifo, preferenceFile()));
    }

    pid_t gtk = 0;
};

TEST_F(UnaskedAlert, TheFailedSaveLeavesTheKeyboardWithTheApplicationInFront) {
    ::Window palette = 0, entry = 0;
    ASSERT_NO_FATAL_FAILURE(startBesideAGtkEntryWithTheSaveRefused(palette, entry));

    // A change on the palette, which takes no focus, then back to typing while the save comes due.
    ASSERT_TRUE(unlockAndShowColourFive(palette)) << "colour 5 is not shown";
    typeWord("before");
    const ::Window alert = windowBeside(palette);
    ASSERT_NE(alert, 0u) << "the refused save was not told";
    typeWord("after");
    // Whatever the program asked for as the alert showed has been done.
    ASSERT_TRUE(caughtUp(alert)) << "the program does not answer";
    EXPECT_EQ(desktop->active(), entry) << "the alert took the front";
    EXPECT_TRUE(desktop->focusIn(entry)) << "the alert took the keyboard";
    EXPECT_TRUE(above(alert)) << "the alert is not in front of every window";
    EXPECT_TRUE(onEveryDesktop(alert)) << "the alert is not on every desktop";

    // Return answers the application the user types in, not the alert.
    typeKey(XK_Return);
    ASSERT_TRUE(waitForExitOf(gtk).has_value()) << "zenity did not get the Return";
    std::erase(others, gtk);
    EXPECT_EQ(ReadFile(typed()), "beforeafter\n");
    EXPECT_TRUE(desktop->viewable(alert)) << "the alert went without the user's answer";

    // Clicked, the alert takes the keyboard, and Return answers it.
    clickAt(alert, contentOf(alert).width / 2, 10);
    ASSERT_TRUE(x11test::waitUntil([&] { return desktop->active() == alert; })) << "the click left it aside";
    typeKey(XK_Return);
    EXPECT_TRUE(x11test::waitUntil([&] { return !desktop->viewable(alert); })) << "Return did not answer it";
}

// The user closes the palette and the save it makes fails: that alert comes from the user's own act and
// takes the keyboard at once.
TEST_F(UnaskedAlert, TheFailedSaveOfTheCloseTheUserAskedForTakesTheKeyboard) {
    ::Window palette = 0, entry = 0;
    ASSERT_NO_FATAL_FAILURE(startBesideAGtkEntryWithTheSaveRefused(palette, entry));

    closeBox(palette);
    const ::Window alert = windowBeside(palette);
    ASSERT_NE(alert, 0u) << "the refused save was not told";
    EXPECT_TRUE(x11test::waitUntil([&] { return desktop->active() == alert && desktop->focusIn(alert); }))
        << "the alert left the keyboard elsewhere";
    typeKey(XK_Return);
    EXPECT_TRUE(waitForExit().has_value()) << "Return did not answer it";
}

} // namespace
} // namespace display
