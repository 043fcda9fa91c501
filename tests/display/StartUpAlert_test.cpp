// The alert that a damaged preference file was set aside comes at start: behind it the user sees the palette
// as it will be once the alert is answered, or no palette yet; never a palette still being made.
#include "ProgramOnDisplay.h"
#include "Screenshot.h"

#include <X11/keysym.h>

#include <algorithm>
#include <fstream>

namespace display {
namespace {

using StartUpAlert = ProgramOnDisplay;

TEST_F(StartUpAlert, BehindTheDamagedFileAlertThePaletteIsTheFirstStartOne) {
    std::ofstream(preferenceFile(), std::ios::binary) << "damaged";
    launch();
    ::Window alert = 0;
    ASSERT_TRUE(x11test::waitUntil(
        [&] {
            for (::Window window : shownWindowsOf(program))
                if (titleOf(window) != "Quillobanks ") alert = window;
            return alert != 0;
        },
        20s))
        << "no alert";
    // Every window the program showed before the alert is on screen by now. This program shows its palette
    // there: without it, nothing would be checked.
    ASSERT_TRUE(caughtUp(alert)) << "the program does not answer";
    const auto behind = [&] {
        std::vector<::Window> windows = shownWindowsOf(program);
        std::erase(windows, alert);
        return windows;
    };
    ASSERT_FALSE(behind().empty()) << "no palette behind the alert";
    // A palette being made stays as it is while the alert is up: waiting for the finished one to paint
    // tells them apart.
    const auto finished = [&](::Window window) {
        const Screenshot shot = Screenshot::of(display, window);
        return contentOf(window).height == 6 * 30 + 40 && shot.height() > 100 &&
               shot.at(3, 100) == FirstStartStore().CouleurA[1];
    };
    // The first start shows six rows on the first colour.
    EXPECT_TRUE(x11test::waitUntil([&] { return std::ranges::all_of(behind(), finished); }, 10s))
        << "behind the alert: a palette " << contentOf(behind().front()).height << " high";

    typeKey(XK_Return);
    const ::Window palette = waitForPalette();
    ASSERT_NE(palette, 0u);
    ASSERT_TRUE(
        x11test::waitUntil([&] { return shownWindowsOf(program) == std::vector<::Window>{palette}; }));
    EXPECT_EQ(contentOf(palette).height, 6 * 30 + 40);
}

} // namespace
} // namespace display
