// A FIFO where the preference file belongs: the program starts, sets it aside and tells the user, instead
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

TEST_F(NotAFileInPlace, FifoAtStartIsSetAsideAndTheProgramRuns) {
    ASSERT_TRUE(MakeSpecialItem(SpecialItem::Fifo, preferenceFile()));
    launch();
    const ::Window palette = waitForPalette();
    ASSERT_NE(palette, 0u) << "no palette on screen: the start waits on the FIFO";
    const ::Window alert = windowBeside(palette);
    ASSERT_NE(alert, 0u) << "the user was not told";
    EXPECT_TRUE(IsSpecialItem(SpecialItem::Fifo, root / "config/Quillobanks2prefs.damaged"));
    closeBox(alert);
    // A first start follows: the Welcome sheet, put away with its default button.
    const ::Window sheet = windowBeside(palette, alert);
    ASSERT_NE(sheet, 0u) << "no Welcome sheet after the alert";
    ASSERT_TRUE(x11test::waitUntil([&] { return desktop->focus() == sheet; }));
    typeKey(XK_Return);
    ASSERT_TRUE(onlyThePalette(palette));

    // The modal flag is cleared a turn of the loop after the dialog goes; a quit before that is refused.
    ASSERT_TRUE(caughtUp(palette));
    const std::optional<int> status = quitBySignal();
    ASSERT_TRUE(status.has_value()) << "still running after the quit request";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "status " << *status;
    EXPECT_TRUE(SameBytes(ReadFile(preferenceFile()), Stored(FirstStartStore())));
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
