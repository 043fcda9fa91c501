// A FIFO where the preference file belongs: the start tells the user, leaves it where it is and ends, instead
// of waiting in open() for a writer that never comes.
#include "ChangeOnDisplay.h"
#include "support/ItemsThatAreNotFiles.h"

namespace display {
namespace {

class NotAFileInPlace : public ChangeOnDisplay {
  protected:
    bool onlyThePalette(::Window palette) const {
        return x11test::waitUntil([&] { return shownWindowsOf(program) == std::vector<::Window>{palette}; });
    }
    std::optional<int> quitBySignal() {
        kill(program, SIGTERM);
        return waitForExit();
    }
};

TEST_F(NotAFileInPlace, FifoAtStartIsToldAndLeftWhereItIsAndTheProgramEnds) {
    ASSERT_TRUE(MakeSpecialItem(SpecialItem::Fifo, preferenceFile()));
    const std::vector<std::string> before = preferenceFolderNames();
    launch();
    std::vector<::Window> shown;
    ASSERT_TRUE(x11test::waitUntil([&] { return !(shown = shownWindowsOf(program)).empty(); }, 20s))
        << "the user was not told: the start waits on the FIFO";
    ASSERT_EQ(shown.size(), 1u) << "more than the alert is shown";
    closeBox(shown[0]);
    const std::optional<int> status = waitForExit();
    ASSERT_TRUE(status.has_value()) << "still running after the alert";
    EXPECT_TRUE(WIFEXITED(*status)) << "status " << *status;
    EXPECT_TRUE(IsSpecialItem(SpecialItem::Fifo, preferenceFile()));
    EXPECT_EQ(preferenceFolderNames(), before);
}

// Put in place while the program runs, the FIFO is refused by the next save, which tells the user.
TEST_F(NotAFileInPlace, FifoPutInPlaceLaterIsNotWaitedOnBySaves) {
    prepare(LockedColourThree());
    const ::Window palette = startShowingEightRows();
    ASSERT_NE(palette, 0u) << "no palette on screen";
    fs::remove(preferenceFile());
    ASSERT_TRUE(MakeSpecialItem(SpecialItem::Fifo, preferenceFile()));

    ASSERT_TRUE(unlockAndShowColourFive(palette)) << "colour 5 is not shown";
    const ::Window alert = windowBeside(palette);
    ASSERT_NE(alert, 0u) << "the refused save was not told";
    closeBox(alert);
    ASSERT_TRUE(onlyThePalette(palette));

    // The modal flag is cleared a turn of the loop after the dialog goes; a quit before that is refused.
    ASSERT_TRUE(caughtUp(palette));
    const std::optional<int> status = quitBySignal();
    ASSERT_TRUE(status.has_value()) << "still running after the quit request: a save waits on the FIFO";
    EXPECT_TRUE(IsSpecialItem(SpecialItem::Fifo, preferenceFile()));
}

} // namespace
} // namespace display
