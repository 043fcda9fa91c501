// A change the user made is on disk a moment later: a program killed then, as by a crash or a logout that
// does not wait, loses nothing.
#include "ChangeOnDisplay.h"

namespace display {
namespace {

class KilledAfterAChange : public ChangeOnDisplay {};

TEST_F(KilledAfterAChange, FindsTheChangeOnDisk) {
    prepare(LockedColourThree());
    const ::Window palette = startShowingEightRows();
    ASSERT_NE(palette, 0u) << "no palette on screen";
    ASSERT_TRUE(unlockAndShowColourFive(palette)) << "colour 5 is not shown";

    // On disk while the program runs on: a program that saved only as it quits never gets there.
    const std::string changed = Stored(unlockedOnColourFive());
    EXPECT_TRUE(x11test::waitUntil([&] { return ReadFile(preferenceFile()) == changed; }, 20s))
        << "the change is not on disk";
    kill(program, SIGKILL);
    const std::optional<int> status = waitForExit();
    ASSERT_TRUE(status.has_value());
    ASSERT_TRUE(WIFSIGNALED(*status));
    EXPECT_TRUE(SameBytes(ReadFile(preferenceFile()), changed));
}

} // namespace
} // namespace display
