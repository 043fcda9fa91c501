// A session that asks Qt's programs for another platform (QT_QPA_PLATFORM=wayland in a Wayland session) still
// gets the program on its X display, which its scripts and its live input need.
#include "ProgramOnDisplay.h"

namespace display {
namespace {

class AnotherQtPlatform : public ProgramOnDisplay, public testing::WithParamInterface<const char*> {};

TEST_P(AnotherQtPlatform, AskedOfQtTheProgramRunsOnTheXDisplay) {
    qtPlatform = GetParam();
    launch(root / "errors");
    EXPECT_NE(waitForPalette(), 0u) << "no palette on screen:\n" << ReadFile(root / "errors");
}

INSTANTIATE_TEST_SUITE_P(Table, AnotherQtPlatform, testing::Values("wayland", "offscreen"));

} // namespace
} // namespace display
