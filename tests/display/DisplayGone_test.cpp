// The display goes from under the program (a logout, the X server restarting, xkill on the palette) a moment
// after a change: the change is on disk and the program ends by itself, without a crash.
#include "ChangeOnDisplay.h"

#include <functional>

namespace display {
namespace {

class DisplayGone : public ChangeOnDisplay {
  public:
    void endTheXServer() {
        // The test's own connection first: its loss would end the test.
        desktop.reset();
        XCloseDisplay(display);
        display = nullptr;
        server.reset();
    }

    void killTheClientOf(::Window window) const {
        XKillClient(display, window);
        XSync(display, False);
    }

  protected:
    // What the C library or a sanitizer prints when freed memory is touched.
    static bool mentionsTheHeap(const std::string& errors) {
        for (const char* marker : {"Sanitizer", "double free", "corrupted", "free():", "malloc():"})
            if (errors.find(marker) != std::string::npos) return true;
        return false;
    }
};

struct Ending {
    const char* name;
    std::function<void(DisplayGone&, ::Window palette)> end;
};

void PrintTo(const Ending& ending, std::ostream* os) {
    *os << ending.name;
}

class TheDisplayGoes : public DisplayGone, public testing::WithParamInterface<Ending> {};

TEST_P(TheDisplayGoes, AfterAChangeItIsOnDiskAndTheProgramEndsByItself) {
    prepare(LockedColourThree());
    const ::Window palette = startShowingEightRows(root / "errors");
    ASSERT_NE(palette, 0u) << "no palette on screen";
    ASSERT_TRUE(unlockAndShowColourFive(palette)) << "colour 5 is not shown";
    ASSERT_TRUE(SameBytes(ReadFile(preferenceFile()), Stored(LockedColourThree())))
        << "the change was saved before the display went: nothing was left pending";

    GetParam().end(*this, palette);
    const std::optional<int> status = waitForExit();
    ASSERT_TRUE(status.has_value()) << "still running";
    EXPECT_TRUE(WIFEXITED(*status)) << "ended by signal " << WTERMSIG(*status);
    const std::string errors = ReadFile(root / "errors");
    EXPECT_FALSE(mentionsTheHeap(errors)) << errors;
    EXPECT_TRUE(SameBytes(ReadFile(preferenceFile()), Stored(unlockedOnColourFive())));
}

INSTANTIATE_TEST_SUITE_P(
    Table, TheDisplayGoes,
    testing::Values(Ending{"TheXServerEnds", [](DisplayGone& t, ::Window) { t.endTheXServer(); }},
                    Ending{"ThePaletteIsKilled",
                           [](DisplayGone& t, ::Window palette) { t.killTheClientOf(palette); }}),
    [](const testing::TestParamInfo<Ending>& info) { return std::string(info.param.name); });

} // namespace
} // namespace display
