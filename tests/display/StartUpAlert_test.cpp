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
    // A palette being made stays as it is while the alert is up: waiting for the finished one to paint
    // tells them apart.
    const auto finished = [&](::Window window) {
        const Screenshot shot = Screenshot::of(display, window);
        return contentOf(window).height == 6 * 30 + 40 && shot.height() > 100 &&
               shot.at(3, 100) == FirstStartStore().CouleurA[1];
    };
    const auto behind = [&] {
        std::vector<::Window> windows = shownWindowsOf(program);
        std::erase(windows, alert);
        return windows;
    };
    x11test::waitUntil([&] { return std::ranges::all_of(behind(), finished); });

    for (::Window window : behind()) {
        const ContentArea area = contentOf(window);
        EXPECT_EQ(area.height, 6 * 30 + 40) << "the first start shows six rows";
        const Screenshot shot = Screenshot::of(display, window);
        ASSERT_GT(shot.height(), 100);
        EXPECT_EQ(shot.at(3, 100), FirstStartStore().CouleurA[1])
            << "the palette's ground is its first colour";
    }

    typeKey(XK_Return);
    const ::Window palette = waitForPalette();
    ASSERT_NE(palette, 0u);
    ASSERT_TRUE(
        x11test::waitUntil([&] { return shownWindowsOf(program) == std::vector<::Window>{palette}; }));
    EXPECT_EQ(contentOf(palette).height, 6 * 30 + 40);
}

} // namespace
} // namespace display
