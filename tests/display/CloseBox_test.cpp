// Closing the palette by its close box saves what the user changed and ends the program.
#include "PreparedStore.h"
#include "ProgramOnDisplay.h"
#include "Screenshot.h"
#include "store/LightTint.h"

namespace display {
namespace {

class CloseBox : public ProgramOnDisplay {};

TEST_F(CloseBox, SavesTheUnlockedColourAndTheChosenTab) {
    const PlateStore prepared = LockedColourThree();
    prepare(prepared);
    launch();
    const ::Window palette = waitForPalette();
    ASSERT_NE(palette, 0u) << "no palette on screen";
    ASSERT_TRUE(x11test::waitUntil([&] { return contentOf(palette).height == 8 * 30 + 40; }));

    // The padlock, then the tab of colour 5, which shows six rows.
    clickAt(palette, 205, 9);
    clickAt(palette, 140, 20);
    const Color framed = LightTint(prepared.CouleurA[5]);
    EXPECT_TRUE(x11test::waitUntil([&] {
        const Screenshot shot = Screenshot::of(display, palette);
        return shot.height() == 6 * 30 + 40 && shot.at(130, 10) == framed &&
               shot.at(5, 35) == prepared.CouleurA[5];
    })) << "colour 5 is not shown";

    closeBox(palette);
    const std::optional<int> status = waitForExit();
    ASSERT_TRUE(status.has_value()) << "still running after the close box";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "status " << *status;

    PlateStore expected = prepared;
    expected.Etatcadenas[3] = 0;
    expected.couleurencours = 5;
    EXPECT_TRUE(SameBytes(ReadFile(preferenceFile()), Stored(expected)));
}

} // namespace
} // namespace display
