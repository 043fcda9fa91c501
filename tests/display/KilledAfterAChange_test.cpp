// A change the user made is on disk a moment later: a program killed then, as by a crash or a logout that
// does not wait, loses nothing.
#include "ChangeOnDisplay.h"

#include <thread>

namespace display {
namespace {

class KilledAfterAChange : public ChangeOnDisplay {};

TEST_F(KilledAfterAChange, FindsTheChangeOnDisk) {
    prepare(LockedColourThree());
    const ::Window palette = startShowingEightRows();
    ASSERT_NE(palette, 0u) << "no palette on screen";
    ASSERT_TRUE(unlockAndShowColourFive(palette)) << "colour 5 is not shown";

    // Within about 2 s of a change it is on disk; half a second more for a loaded machine.
    std::this_thread::sleep_for(2500ms);
    kill(program, SIGKILL);
    const std::optional<int> status = waitForExit();
    ASSERT_TRUE(status.has_value());
    ASSERT_TRUE(WIFSIGNALED(*status));
    EXPECT_TRUE(SameBytes(ReadFile(preferenceFile()), Stored(unlockedOnColourFive())));
}

} // namespace
} // namespace display
