// The palette floats above every application on every desktop (workspace) of the window manager, also once
// it was hidden and shown again; the program's other windows go with it wherever the user goes.
#include "ProgramOnDisplay.h"

namespace display {
namespace {

class EveryDesktop : public ProgramOnDisplay {
  protected:
    // The editor on screen, opened by the edit button of the palette's first row.
    ::Window openEditor(::Window palette) {
        clickAt(palette, 200, 50);
        ::Window editor = 0;
        x11test::waitUntil([&] {
            for (::Window window : shownWindowsOf(program))
                if (titleOf(window) == "Edition du plateau") editor = window;
            return editor != 0;
        });
        return editor;
    }

    // A shown window of the program that is not one of those given.
    ::Window waitForAnotherWindow(const std::vector<::Window>& known) const {
        ::Window found = 0;
        x11test::waitUntil([&] {
            for (::Window window : shownWindowsOf(program))
                if (std::ranges::find(known, window) == known.end()) found = window;
            return found != 0;
        });
        return found;
    }

    // Each window is shown on the desktop the user goes to.
    ::testing::AssertionResult followTheUser(const std::vector<::Window>& windows) const {
        for (long number : {1, 2, 0}) {
            switchToDesktop(number);
            if (!x11test::waitUntil([&] { return currentDesktop() == number; }))
                return ::testing::AssertionFailure() << "no switch to desktop " << number;
            for (::Window window : windows)
                if (!x11test::waitUntil([&] { return desktop->viewable(window); }, 2s))
                    return ::testing::AssertionFailure() << "window " << window << " (" << titleOf(window)
                                                         << ") left off desktop " << number;
        }
        return ::testing::AssertionSuccess();
    }
};

TEST_F(EveryDesktop, ThePaletteStaysInSightWhenTheUserSwitchesDesktops) {
    PlateStore store = FirstStartStore();
    store.NePas = true;
    const ::Window palette = startWith(store);
    ASSERT_NE(palette, 0u) << "no palette on screen";
    ASSERT_GE(cardinal(desktop->root(), "_NET_NUMBER_OF_DESKTOPS").value_or(0), 3);
    EXPECT_TRUE(x11test::waitUntil([&] { return onEveryDesktop(palette); }));

    switchToDesktop(1);
    ASSERT_TRUE(x11test::waitUntil([&] { return currentDesktop() == 1; }));
    EXPECT_TRUE(x11test::waitUntil([&] { return desktop->viewable(palette); })) << "left on desktop 1";

    // The hide button, then a later launch brings it back.
    const ContentArea area = contentOf(palette);
    clickAt(palette, 6, area.height - 5);
    ASSERT_TRUE(x11test::waitUntil([&] { return !desktop->viewable(palette); }))
        << "the palette did not hide";
    switchToDesktop(2);
    ASSERT_TRUE(x11test::waitUntil([&] { return currentDesktop() == 2; }));
    const pid_t later = startOther(QB_QUILLOBANKS_EXECUTABLE, {});
    ASSERT_GT(later, 0);
    ASSERT_TRUE(x11test::waitUntil([&] { return desktop->viewable(palette); }, 10s)) << "not shown again";
    EXPECT_TRUE(x11test::waitUntil([&] { return onEveryDesktop(palette); }));
    switchToDesktop(0);
    ASSERT_TRUE(x11test::waitUntil([&] { return currentDesktop() == 0; }));
    EXPECT_TRUE(x11test::waitUntil([&] { return desktop->viewable(palette); })) << "left on desktop 2";
}

TEST_F(EveryDesktop, TheEditorAndTheColourPickerFollowTheUserToAnotherDesktop) {
    PlateStore store = FirstStartStore();
    store.NePas = true;
    const ::Window palette = startWith(store);
    ASSERT_NE(palette, 0u) << "no palette on screen";
    const ::Window editor = openEditor(palette);
    ASSERT_NE(editor, 0u) << "no editor on screen";
    EXPECT_TRUE(followTheUser({palette, editor}));

    // The colour swatch beside the name field.
    clickAt(editor, 190, 20);
    const ::Window picker = waitForAnotherWindow({palette, editor});
    ASSERT_NE(picker, 0u) << "no colour picker on screen";
    EXPECT_TRUE(followTheUser({palette, editor, picker}));
    typeKey(XK_Escape);
    ASSERT_TRUE(x11test::waitUntil([&] { return !desktop->viewable(picker); })) << "the picker stayed";

    // Closed by its close box; the next edit button makes a new editor window.
    closeBox(editor);
    ASSERT_TRUE(x11test::waitUntil([&] { return !desktop->viewable(editor); })) << "the editor stayed";
    const ::Window reopened = openEditor(palette);
    ASSERT_NE(reopened, 0u) << "no editor on screen the second time";
    EXPECT_TRUE(followTheUser({palette, reopened}));
}

} // namespace
} // namespace display
