// Closing the palette by its close box saves what the user changed and ends the program.
#include "ChangeOnDisplay.h"

namespace display {
namespace {

class CloseBox : public ChangeOnDisplay {};

TEST_F(CloseBox, SavesTheUnlockedColourAndTheChosenTab) {
    prepare(LockedColourThree());
    const ::Window palette = startShowingEightRows();
    ASSERT_NE(palette, 0u) << "no palette on screen";
    EXPECT_TRUE(unlockAndShowColourFive(palette)) << "colour 5 is not shown";

    closeBox(palette);
    const std::optional<int> status = waitForExit();
    ASSERT_TRUE(status.has_value()) << "still running after the close box";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "status " << *status;
    EXPECT_TRUE(SameBytes(ReadFile(preferenceFile()), Stored(unlockedOnColourFive())));
}

} // namespace
} // namespace display
