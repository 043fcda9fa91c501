/*
 * Sends aevt/quit events through the harness with modifier keys held, and checks whether the event
 * loop exits and the FPR window closes. Every such event is dropped while palette().msgencours is
 * set. With Shift and Command held, a quit does not end the program. With those two keys alone,
 * the first quit hides the palette by running the hide script, and the next shows it again. When
 * the editor had been up, that second quit also restores the editor and turns the help tags on.
 */
#include "ShellProgram.h"

#include "editor/FEdition.h"

namespace {

class AppleEvents : public ShellProgram {
  protected:
    void SetUp() override {
        start([](FPR& loaded) { loaded.NePas = true; });
    }
    // True once the harness platform's event loop was exited, which is how a quit shows here.
    bool quitting() { return h().platform().loopExited; }
};

TEST_F(AppleEvents, AreSwallowedWhileAQuestionIsUp) {
    palette().msgencours = true;
    // Both a Shift+Command quit and a plain quit are tried, so neither kind gets through while
    // msgencours is set.
    h().hold({.shift = true, .command = true});
    h().appleEvent("aevt", "quit");
    h().releaseKeys();
    h().appleEvent("aevt", "quit");
    EXPECT_FALSE(quitting());
    EXPECT_NE(FPR::ifOpen(), nullptr);
    EXPECT_TRUE(palette().Visible.get());
}

struct EventCase {
    KeyState keys;
    const char* eventClass;
    const char* eventID;
    bool quits;
};
void PrintTo(const EventCase& c, std::ostream* os) {
    *os << (c.keys.shift ? "Shift+" : "") << (c.keys.option ? "Option+" : "")
        << (c.keys.command ? "Command+" : "") << c.eventClass << "/" << c.eventID;
}

class AppleEventKinds : public AppleEvents, public testing::WithParamInterface<EventCase> {};

TEST_P(AppleEventKinds, QuitOnlyWithoutBothShiftAndCommand) {
    const auto& c = GetParam();
    h().hold(c.keys);
    h().appleEvent(c.eventClass, c.eventID);
    EXPECT_EQ(quitting(), c.quits);
    // A quit also closes the FPR window, and every row that does not quit leaves it open.
    EXPECT_EQ(FPR::ifOpen() == nullptr, c.quits);
}

// No keys, Shift alone or Command alone quit. Shift+Option+Command does not, and neither does
// another event ID or another event class.
INSTANTIATE_TEST_SUITE_P(
    Table, AppleEventKinds,
    testing::Values(EventCase{{}, "aevt", "quit", true}, EventCase{{.shift = true}, "aevt", "quit", true},
                    EventCase{{.command = true}, "aevt", "quit", true},
                    EventCase{{.shift = true, .option = true, .command = true}, "aevt", "quit", false},
                    EventCase{{.shift = true, .command = true}, "aevt", "odoc", false},
                    EventCase{{}, "misc", "quit", false}));

TEST_F(AppleEvents, ShiftCommandQuitHidesThePaletteThenShowsItAgain) {
    h().hold({.shift = true, .command = true});
    h().appleEvent("aevt", "quit");
    EXPECT_FALSE(palette().Visible.get());
    EXPECT_EQ(scripts().back().id, MasquerScript);

    // Counts taken before the second event show that showing the palette again without the editor
    // runs no script and repaints nothing.
    const auto runs = scripts().size();
    const int repaints = h().platform().record(palette()).repaints;
    h().appleEvent("aevt", "quit");
    EXPECT_TRUE(palette().Visible.get());
    EXPECT_FALSE(FEdition::ifOpen() && FEdition::ifOpen()->Visible.get());
    EXPECT_EQ(scripts().size(), runs) << "not brought to the front without the editor";
    EXPECT_EQ(h().platform().record(palette()).repaints, repaints);
    EXPECT_FALSE(quitting());
}

TEST_F(AppleEvents, ShiftCommandQuitBringsTheEditorBackWithTheHelpTagsOn) {
    FEdition::instance().Visible = true;
    // The help tags are hidden first, so EtatHT 2 at the end can only come from the editor's
    // return.
    palette().CacherHT();
    h().hold({.shift = true, .command = true});
    h().appleEvent("aevt", "quit");
    EXPECT_FALSE(palette().Visible.get());
    EXPECT_FALSE(FEdition::instance().Visible.get());

    h().appleEvent("aevt", "quit");
    EXPECT_TRUE(palette().Visible.get());
    EXPECT_TRUE(FEdition::instance().Visible.get());
    EXPECT_EQ(palette().EtatHT, 2);
    // The last script run is the activate script, with one string parameter.
    EXPECT_EQ(scripts().back().id, ActiverAppScript);
    EXPECT_EQ(scripts().back().parameters, std::vector<ScriptParameter>{std::string("Quillobanks")});
    EXPECT_FALSE(quitting());
}

} // namespace
