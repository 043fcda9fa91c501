// A change the user made is on disk a moment later: a program killed then, as by a crash or a logout that
// does not wait, loses nothing.
#include "PreparedStore.h"
#include "ProgramOnDisplay.h"
#include "Screenshot.h"
#include "store/LightTint.h"

#include <thread>

namespace display {
namespace {

class KilledAfterAChange : public ProgramOnDisplay {};

TEST_F(KilledAfterAChange, FindsTheChangeOnDisk) {
    const PlateStore prepared = LockedColourThree();
    prepare(prepared);
    launch();
    const ::Window palette = waitForPalette();
    ASSERT_NE(palette, 0u) << "no palette on screen";
    ASSERT_TRUE(x11test::waitUntil([&] { return contentOf(palette).height == 8 * 30 + 40; }));

    // The padlock, then the tab of colour 5; the tab shown tells that both were handled.
    clickAt(palette, 205, 9);
    clickAt(palette, 140, 20);
    const Color framed = LightTint(prepared.CouleurA[5]);
    ASSERT_TRUE(x11test::waitUntil([&] {
        const Screenshot shot = Screenshot::of(display, palette);
        return shot.height() == 6 * 30 + 40 && shot.at(130, 10) == framed;
    })) << "colour 5 is not shown";

    // Within about 2 s of a change it is on disk; half a second more for a loaded machine.
    std::this_thread::sleep_for(2500ms);
    kill(program, SIGKILL);
    const std::optional<int> status = waitForExit();
    ASSERT_TRUE(status.has_value());
    ASSERT_TRUE(WIFSIGNALED(*status));

    PlateStore expected = prepared;
    expected.Etatcadenas[3] = 0;
    expected.couleurencours = 5;
    EXPECT_TRUE(SameBytes(ReadFile(preferenceFile()), Stored(expected)));
}

} // namespace
} // namespace display
