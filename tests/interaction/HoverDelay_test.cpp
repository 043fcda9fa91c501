/*
 * Checks the hover delay on the palette's plates and colour tabs against a simulated clock.
 * Resting on a target for 2000 ms, or less with some keys held, sets that target's hand state,
 * shows the open hand and leaves a script run. The fixture opens colour 3 from ColourThreeStore,
 * lets one step pass and clears the recorded scripts, so each test starts idle with nothing run.
 * Each loop round ends by moving to the background, which ends or cancels the hand before the next
 * target, and any keys held are let go last.
 */
#include "OpenPalette.h"

#include "editor/FEdition.h"

#include <string>
#include <vector>

namespace {

// What the pointer rests on: a plate body or a colour tab, and the hand state each one leads to.
enum class Target { Plate, Tab };

class HoverDelay : public OpenPalette {
  protected:
    // The one-step wait lets the work that opening defers run before the scripts are cleared, so
    // runs it records never count against a test.
    FPR& openPalette() {
        FPR& w = open(ColourThreeStore());
        harness.wait(1);
        harness.platform().scripts.clear();
        return w;
    }
    // Plate row 3 and colour tab 2 each serve for their kind; row 3 holds "a" in ColourThreeStore.
    static Control& control(FPR& w, Target t) {
        if (t == Target::Plate) return *w.rectangleTligne[3];
        return *w.rectanglecouleur[2];
    }
    static std::int32_t handState(Target t) {
        return t == Target::Plate ? FPR::PlateHandReady : FPR::ColourHandReady;
    }
    static const char* name(Target t) { return t == Target::Plate ? "plate" : "tab"; }
    // Off every plate, tab and button: the palette's background.
    void leaveTo(FPR& w) { harness.moveTo(w, 5, 35); }
    // The state and the cursor must both match: a state set without the cursor change, or the
    // reverse, fails.
    bool handShown(FPR& w, Target t) {
        return w.etatedition == handState(t) && w.MouseCursor.get() == Cursor::OpenHand;
    }
    // Each run becomes its id, then a space and its first string parameter when it has one, as
    // ScriptText formats it.
    std::vector<std::string> scripts() {
        std::vector<std::string> texts;
        for (const auto& run : harness.platform().scripts)
            texts.push_back(ScriptText(run));
        return texts;
    }
};

TEST_F(HoverDelay, RestingTwoSecondsBringsTheHandAndTheProgramToTheFront) {
    FPR& w = openPalette();
    for (Target t : {Target::Plate, Target::Tab}) {
        harness.platform().scripts.clear();
        harness.moveOnto(control(w, t));
        // 1999 ms is the last moment before the delay ends, so nothing may have changed yet, not
        // even the cursor.
        harness.wait(1999);
        EXPECT_EQ(w.etatedition, FPR::Idle) << name(t);
        EXPECT_EQ(w.MouseCursor.get(), Cursor::StandardPointer) << name(t);
        EXPECT_TRUE(scripts().empty()) << name(t);
        harness.wait(1);
        EXPECT_TRUE(handShown(w, t)) << name(t);
        // Exactly one run is expected, with the capitalised parameter; the refused close in the
        // lifecycle tests expects a lowercase one.
        EXPECT_EQ(scripts(), std::vector<std::string>{"168 Quillobanks"}) << name(t);
        leaveTo(w);
    }
}

TEST_F(HoverDelay, KeysHeldOnEntryShortenTheDelay) {
    struct Case {
        Target target;
        KeyState keys;
        int delay;
    };
    // Option shortens the delay to 1 ms only on a plate, Shift does so on both kinds, and Command
    // on neither; a 2000 ms case shows that the key had no effect.
    const Case cases[] = {
        {Target::Plate, {.option = true}, 1},     {Target::Plate, {.shift = true}, 1},
        {Target::Tab, {.option = true}, 2000},    {Target::Tab, {.shift = true}, 1},
        {Target::Plate, {.command = true}, 2000},
    };
    FPR& w = openPalette();
    for (const Case& c : cases) {
        harness.hold(c.keys);
        harness.moveOnto(control(w, c.target));
        // For a 1 ms delay this waits 0 ms, so the check proves the hand does not come at the
        // moment of entry itself.
        harness.wait(c.delay - 1);
        EXPECT_EQ(w.etatedition, FPR::Idle) << name(c.target) << " " << c.delay;
        harness.wait(1);
        EXPECT_TRUE(handShown(w, c.target)) << name(c.target) << " " << c.delay;
        leaveTo(w);
        // Keys are let go only after leaving, so the next case enters with only its own keys held.
        harness.releaseKeys();
    }
}

TEST_F(HoverDelay, PressingShiftWhileRestingBringsTheHandWithinFiveMilliseconds) {
    FPR& w = openPalette();
    for (Target t : {Target::Plate, Target::Tab}) {
        harness.platform().scripts.clear();
        harness.moveOnto(control(w, t));
        // 300 ms is well inside the 2000 ms delay; Shift pressed now must bring the hand within 5
        // ms, the Timer1 period shown in the drag test below.
        harness.wait(300);
        harness.hold({.shift = true});
        harness.wait(5);
        EXPECT_TRUE(handShown(w, t)) << name(t);
        leaveTo(w);
        harness.releaseKeys();
    }
}

TEST_F(HoverDelay, AButtonHeldWhenTheDelayEndsStopsOnlyThePlatesHand) {
    FPR& w = openPalette();
    for (Target t : {Target::Plate, Target::Tab}) {
        harness.platform().scripts.clear();
        harness.moveOnto(control(w, t));
        // The flag is set after entry but is read as a button already down, as a press begun
        // elsewhere would leave it.
        harness.platform().buttonDown = true; // held since before the pointer came
        harness.wait(2000);
        harness.platform().buttonDown = false;
        // 5000 ms after the button goes up leaves room for a second 2000 ms delay, so a plate
        // still idle shows that none was started.
        harness.wait(5000);
        if (t == Target::Plate)
            EXPECT_EQ(w.etatedition, FPR::Idle) << "the delay is not armed again";
        else
            EXPECT_TRUE(handShown(w, t));
        leaveTo(w);
    }
}

TEST_F(HoverDelay, LeavingBeforeTheDelayEndsCancelsIt) {
    FPR& w = openPalette();
    for (Target t : {Target::Plate, Target::Tab}) {
        harness.platform().scripts.clear();
        harness.moveOnto(control(w, t));
        // Leaving at 1000 ms must stop both the delay and the Shift watcher: the later Shift press
        // has 20 ms, four 5 ms periods, and must still do nothing.
        harness.wait(1000);
        leaveTo(w);
        harness.wait(5000);
        harness.hold({.shift = true});
        harness.wait(20);
        EXPECT_EQ(w.etatedition, FPR::Idle) << name(t);
        EXPECT_EQ(w.MouseCursor.get(), Cursor::StandardPointer) << name(t);
        EXPECT_TRUE(scripts().empty()) << name(t);
        harness.releaseKeys();
    }
}

TEST_F(HoverDelay, LeavingTheHandHidesTheProgramUnlessShiftOrHelpTagsKeepItInFront) {
    struct Case {
        bool shift;
        std::int32_t helpTags;
        bool hides;
    };
    // Only EtatHT 1 with Shift up gives the "170" run on leaving; Shift held, or EtatHT 2 or 3,
    // leaves nothing run.
    const Case cases[] = {{false, 1, true}, {true, 1, false}, {false, 2, false}, {false, 3, false}};
    FPR& w = openPalette();
    for (Target t : {Target::Plate, Target::Tab}) {
        for (const Case& c : cases) {
            harness.moveOnto(control(w, t));
            harness.wait(2000);
            // ASSERT ends the test here, because the checks that follow only mean something once
            // the hand has shown.
            ASSERT_TRUE(handShown(w, t));
            w.EtatHT = c.helpTags;
            // Cleared after the hand shows, so the run from showing it is not counted as the
            // leave's.
            harness.platform().scripts.clear();
            harness.hold({.shift = c.shift});
            leaveTo(w);
            EXPECT_EQ(w.etatedition, FPR::Idle) << name(t);
            EXPECT_EQ(w.MouseCursor.get(), Cursor::StandardPointer) << name(t);
            EXPECT_EQ(scripts(), c.hides ? std::vector<std::string>{"170"} : std::vector<std::string>{})
                << name(t) << " shift " << c.shift << " tags " << c.helpTags;
            harness.releaseKeys();
        }
    }
}

TEST_F(HoverDelay, AnInsensitivePaletteStartsNoDelay) {
    FPR& w = openPalette();
    for (Target t : {Target::Plate, Target::Tab}) {
        harness.platform().scripts.clear();
        // The palette is disabled before entry and Shift is held, so neither the delay nor the
        // Shift shortcut may bring the hand within 3000 ms.
        w.DesensibiliserFPR();
        harness.hold({.shift = true});
        harness.moveOnto(control(w, t));
        harness.wait(3000);
        EXPECT_EQ(w.etatedition, FPR::Idle) << name(t);
        EXPECT_TRUE(scripts().empty()) << name(t);
        leaveTo(w);
        harness.releaseKeys();
    }
}

// During a drag the pointer crosses plates: only the Shift watcher starts, and it does nothing.
TEST_F(HoverDelay, OutsideIdleEnteringAPlateStartsOnlyTheWatcher) {
    FPR& w = openPalette();
    // The drag state is set directly. Timer1, repeating every 5 ms, is the watcher, and Timer2
    // must stay off.
    w.etatedition = FPR::PlateCopying;
    harness.hold({.shift = true});
    harness.moveOnto(*w.rectangleTligne[5]);
    EXPECT_EQ(w.Timer2().Mode, Timer::ModeOff);
    EXPECT_EQ(w.Timer1().Mode, Timer::ModeMultiple);
    EXPECT_EQ(w.Timer1().Period, 5);
    harness.wait(3000);
    EXPECT_EQ(w.etatedition, FPR::PlateCopying);
    EXPECT_TRUE(scripts().empty());
    leaveTo(w);
    // Leaving the plate stops the watcher even though no hand was ever shown.
    EXPECT_EQ(w.Timer1().Mode, Timer::ModeOff);
}

TEST_F(HoverDelay, LeavingAnEditButtonHidesTheProgramWhenNothingKeepsItInFront) {
    struct Case {
        std::int32_t helpTags;
        bool editorShown;
        bool hides;
    };
    // Leaving hides only with EtatHT 1 and the editor hidden; a shown editor, or EtatHT 2, keeps
    // the run from happening.
    const Case cases[] = {{1, false, true}, {1, true, false}, {2, false, false}};
    FPR& w = openPalette();
    for (const Case& c : cases) {
        harness.platform().scripts.clear();
        w.EtatHT = c.helpTags;
        FEdition::instance().Visible = c.editorShown;
        // Unlike a plate, the edit button of row 6 never arms a delay, so 3000 ms later nothing
        // has changed.
        harness.moveOnto(*w.canvasligne[6]);
        harness.wait(3000);
        EXPECT_EQ(w.etatedition, FPR::Idle) << "an edit button gives no hand";
        EXPECT_TRUE(scripts().empty()) << "entering does nothing";
        leaveTo(w);
        EXPECT_EQ(scripts(), c.hides ? std::vector<std::string>{"170"} : std::vector<std::string>{})
            << "tags " << c.helpTags << " editor " << c.editorShown;
    }
}

} // namespace
