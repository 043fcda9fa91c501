// The palette floats above every application on every desktop (workspace) of the window manager, also once
// it was hidden and shown again.
#include "ProgramOnDisplay.h"

namespace display {
namespace {

class EveryDesktop : public ProgramOnDisplay {
  protected:
    bool onEveryDesktop(::Window window) const {
        const std::optional<long> number = cardinal(window, "_NET_WM_DESKTOP");
        return number && (static_cast<unsigned long>(*number) & 0xFFFFFFFF) == 0xFFFFFFFF;
    }

    // What the window manager's pager does.
    void switchToDesktop(long desktopNumber) const {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = desktop->root();
        event.xclient.message_type = desktop->atom("_NET_CURRENT_DESKTOP");
        event.xclient.format = 32;
        event.xclient.data.l[0] = desktopNumber;
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(display, desktop->root(), False, SubstructureRedirectMask | SubstructureNotifyMask,
                   &event);
        XSync(display, False);
    }

    std::optional<long> currentDesktop() const { return cardinal(desktop->root(), "_NET_CURRENT_DESKTOP"); }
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

} // namespace
} // namespace display
