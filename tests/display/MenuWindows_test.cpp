// Windows the user opens from the palette's menu while another application (a GTK one, which keeps the
// focus as long as the window manager lets it) is in front: they stay until the user goes back there.
#include "ProgramOnDisplay.h"

#include <thread>

namespace display {
namespace {

class MenuWindows : public ProgramOnDisplay {
  protected:
    // The user types in a GTK application, then starts the program, which hands the front back.
    ::Window startBesideAGtkApplication() {
        const pid_t gtk = startOther("zenity", {"--entry", "--title=elsewhere", "--width=260"});
        EXPECT_TRUE(x11test::waitUntil([&] { return (other = windowOf(gtk)) != 0; }, 20s)) << "no zenity";
        if (other == 0) return 0;
        // Clear of the palette and of the About window, which opens in the middle of the screen.
        XMoveWindow(display, other, 520, 440);
        XSync(display, False);
        EXPECT_TRUE(
            x11test::waitUntil([&] { return contentOf(other).left >= 520 && contentOf(other).top >= 440; }));
        // A GTK window keeps the X focus in a child window of its own: the active window tells.
        typeInOtherApplication();
        EXPECT_TRUE(x11test::waitUntil([&] { return desktop->active() == other; }));
        PlateStore store = FirstStartStore();
        store.NePas = true;
        const ::Window palette = startWith(store);
        return palette != 0 && waitForTheStartToEnd(palette) ? palette : 0;
    }

    ::Window windowOf(pid_t pid) const {
        const std::vector<::Window> shown = shownWindowsOf(pid);
        return shown.empty() ? 0 : shown.front();
    }

    // What the user types into the other application, which makes it their latest work.
    void typeInOtherApplication() const {
        clickAt(other, 200, contentOf(other).height / 2);
        typeKey(XK_a);
    }

    void pointTo(const ContentArea& menu, int item) const {
        movePointer(menu.left + menu.width / 2, menu.top + 11 + 22 * item);
    }

    // Right click on the palette, then the pointer goes through the first menu to the first item of its
    // submenu and clicks it: "Quillobanks", then "A propos de Quillobanks".
    bool chooseFirstItemOfFirstSubmenu(::Window palette) {
        const ContentArea area = contentOf(palette);
        movePointer(area.left + 150, area.top + 120);
        XTestFakeButtonEvent(display, 3, True, CurrentTime);
        XTestFakeButtonEvent(display, 3, False, CurrentTime);
        XSync(display, False);
        if (!x11test::waitUntil([&] { return shownMenus().size() == 1; })) return false;
        pointTo(shownMenus().front(), 0);
        if (!x11test::waitUntil([&] { return shownMenus().size() == 2; })) return false;
        const ContentArea submenu = shownMenus().back();
        pointTo(submenu, 0);
        std::this_thread::sleep_for(100ms);
        XTestFakeButtonEvent(display, 1, True, CurrentTime);
        XTestFakeButtonEvent(display, 1, False, CurrentTime);
        XSync(display, False);
        return true;
    }

    // A shown window of the program other than the palette, with the About window's size.
    ::Window aboutWindow(::Window palette) const {
        for (::Window window : shownWindowsOf(program)) {
            const ContentArea area = contentOf(window);
            if (window != palette && area.width == 220 && area.height == 220) return window;
        }
        return 0;
    }

    ::Window other = 0;
};

// What the window manager does on the way (the active window passing through none, the focus refused to
// the new window) is played step by step in tests/qt/ActiveWindow_test.cpp; here the whole road once, with
// the menu, a GTK application and openbox.
TEST_F(MenuWindows, TheAboutWindowStaysUntilTheUserClicksIntoTheOtherApplication) {
    const ::Window palette = startBesideAGtkApplication();
    ASSERT_NE(palette, 0u) << "no palette on screen";
    typeInOtherApplication();
    ASSERT_TRUE(x11test::waitUntil([&] { return desktop->active() == other; }));
    ASSERT_TRUE(chooseFirstItemOfFirstSubmenu(palette)) << "the menu did not open";
    ASSERT_TRUE(x11test::waitUntil([&] { return aboutWindow(palette) != 0; })) << "no About window";
    // Once the program has looked where the focus went after the menu closed (300 ms later).
    ASSERT_TRUE(programTimerHasRun(palette, 300ms));
    ASSERT_NE(aboutWindow(palette), 0u) << "the About window vanished";

    typeInOtherApplication();
    EXPECT_TRUE(x11test::waitUntil([&] { return aboutWindow(palette) == 0; }))
        << "still open after a click into the other application";
}

// The press on the edit button is the user's latest act when the editor maps: a window manager that
// keeps the focus where the user works would leave the editor behind the other application, unfocused.
TEST_F(MenuWindows, TheEditorOpenedFromThePaletteTakesTheFocus) {
    const ::Window palette = startBesideAGtkApplication();
    ASSERT_NE(palette, 0u) << "no palette on screen";
    auto editor = [&]() -> ::Window {
        for (::Window window : shownWindowsOf(program))
            if (window != palette && window != aboutWindow(palette)) return window;
        return 0;
    };
    for (int attempt = 1; attempt <= 5; ++attempt) {
        SCOPED_TRACE("attempt " + std::to_string(attempt));
        typeInOtherApplication();
        ASSERT_TRUE(x11test::waitUntil([&] { return desktop->active() == other; }));
        ASSERT_TRUE(caughtUp(palette)) << "the program does not answer";
        clickAt(palette, 200, 50); // the first row's edit button
        ::Window opened = 0;
        ASSERT_TRUE(x11test::waitUntil([&] { return (opened = editor()) != 0; })) << "no editor";
        EXPECT_TRUE(x11test::waitUntil([&] { return desktop->active() == opened; }, 2s))
            << "the editor is not the active window";
        clickAt(palette, 200, 50); // the same button closes it
        ASSERT_TRUE(x11test::waitUntil([&] { return editor() == 0; })) << "the editor stays open";
    }
}

TEST_F(MenuWindows, TheAboutWindowFollowsTheUserToAnotherDesktop) {
    const ::Window palette = startBesideAGtkApplication();
    ASSERT_NE(palette, 0u) << "no palette on screen";
    ASSERT_TRUE(chooseFirstItemOfFirstSubmenu(palette)) << "the menu did not open";
    ::Window about = 0;
    ASSERT_TRUE(x11test::waitUntil([&] { return (about = aboutWindow(palette)) != 0; })) << "no About window";
    for (long number : {1, 2, 0}) {
        switchToDesktop(number);
        ASSERT_TRUE(x11test::waitUntil([&] { return currentDesktop() == number; }));
        EXPECT_TRUE(x11test::waitUntil([&] { return desktop->viewable(about); }, 2s)) << "desktop " << number;
    }
}

} // namespace
} // namespace display
