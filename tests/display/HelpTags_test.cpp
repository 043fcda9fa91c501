// Help tags on a real display: off after a start without the Welcome window; switched on by a double click
// on the palette's background, they show until the user goes back to another application.
#include "ProgramOnDisplay.h"

#include <thread>

namespace display {
namespace {

class HelpTags : public ProgramOnDisplay {
  protected:
    // The user works in another application and starts the program from there; the Welcome window was
    // declined in an earlier run.
    ::Window startFromAnotherApplication() {
        other = desktop->open("other application", std::nullopt);
        EXPECT_TRUE(desktop->activate(other));
        PlateStore store = FirstStartStore();
        store.NePas = true;
        const ::Window palette = startWith(store);
        return palette != 0 && waitForTheStartToEnd(palette) ? palette : 0;
    }

    // The pointer comes from afar, slides onto the first plate and rests there: whether a help tag showed
    // once the toolkit's wait for a resting pointer (700 ms) ran out.
    bool restingOnAPlateShowsAHelpTag(::Window palette) {
        movePointer(780, 580);
        x11test::waitUntil([&] { return !helpTagShown(); });
        const ContentArea area = contentOf(palette);
        for (int x = 60; x <= 95; x += 5) {
            movePointer(area.left + x, area.top + 50);
            std::this_thread::sleep_for(20ms);
        }
        const bool shown = caughtUp(palette) && programTimerHasRun(palette, 700ms) && helpTagShown();
        movePointer(780, 580);
        return shown;
    }

    void doubleClickTheBackground(::Window palette) const {
        // Between the first plate and its edit button.
        clickAt(palette, 185, 50);
        std::this_thread::sleep_for(100ms);
        clickAt(palette, 185, 50);
    }

    ::Window other = 0;
};

TEST_F(HelpTags, StayOffAfterAStartWithoutTheWelcomeWindow) {
    const ::Window palette = startFromAnotherApplication();
    ASSERT_NE(palette, 0u) << "no palette on screen";
    EXPECT_FALSE(restingOnAPlateShowsAHelpTag(palette));
}

TEST_F(HelpTags, ADoubleClickOnTheBackgroundShowsThemUntilTheUserGoesElsewhere) {
    const ::Window palette = startFromAnotherApplication();
    ASSERT_NE(palette, 0u) << "no palette on screen";

    doubleClickTheBackground(palette);
    EXPECT_TRUE(restingOnAPlateShowsAHelpTag(palette)) << "the double click switched them on";

    // Back to work in the application that kept the front all along.
    clickAt(other, 100, 60);
    EXPECT_FALSE(restingOnAPlateShowsAHelpTag(palette)) << "still on after a click in the other application";

    doubleClickTheBackground(palette);
    EXPECT_TRUE(restingOnAPlateShowsAHelpTag(palette)) << "switched on again";
    // A window of another application opens and takes the front, as the user's next step may do.
    const ::Window elsewhere = desktop->open("elsewhere", std::nullopt);
    ASSERT_TRUE(desktop->activate(elsewhere));
    EXPECT_FALSE(restingOnAPlateShowsAHelpTag(palette)) << "still on after the user went elsewhere";
}

} // namespace
} // namespace display
