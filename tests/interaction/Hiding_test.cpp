/*
 * Tests the hide button and the start timer: both hide the program by running script 170, the
 * button also hiding the palette and the editor while recording in FeditionAffichee whether the
 * editor was shown. While a question is up (msgencours true) the button does nothing, and the
 * timer does nothing while the Welcome window shows.
 */
#include "OpenPalette.h"

#include "editor/FEdition.h"
#include "shell/FAccueil.h"

namespace {

using Hiding = OpenPalette;

TEST_F(Hiding, TheHideButtonHidesBothWindowsAndRemembersTheEditor) {
    // Run with the editor shown and hidden, so FeditionAffichee must follow the editor's state
    // rather than hold one value.
    for (bool editorShown : {true, false}) {
        FPR& w = open(ColourThreeStore());
        w.Show();
        FEdition::instance().Visible = editorShown;
        harness.platform().scripts.clear();

        harness.clickOn(w.CanvasminiA());

        EXPECT_FALSE(w.Visible);
        // The editor instance must survive, only its visibility changes.
        ASSERT_NE(FEdition::ifOpen(), nullptr) << "hidden, not closed";
        EXPECT_FALSE(FEdition::ifOpen()->Visible);
        EXPECT_EQ(w.FeditionAffichee, editorShown);
        ASSERT_EQ(harness.platform().scripts.size(), 1u);
        EXPECT_EQ(harness.platform().scripts[0].id, 170);
    }
}

TEST_F(Hiding, TheHideButtonDoesNothingWhileAQuestionIsUp) {
    FPR& w = open(ColourThreeStore());
    w.Show();
    w.msgencours = true;
    harness.clickOn(w.CanvasminiA());
    EXPECT_TRUE(w.Visible);
    EXPECT_TRUE(harness.platform().scripts.empty());
}

TEST_F(Hiding, TheHideButtonLightsUpUnderThePointer) {
    FPR& w = open(ColourThreeStore());
    // One wait lets the deferred steps of the opening finish before hovering.
    harness.wait(1);
    harness.moveOnto(w.CanvasminiA());
    ASSERT_NE(miniA(), nullptr);
    EXPECT_EQ(w.CanvasminiA().Backdrop.get(), miniA());
    harness.moveTo(w, 100, 100);
    EXPECT_EQ(w.CanvasminiA().Backdrop.get(), MiniB2());
}

TEST_F(Hiding, TheStartTimerHidesTheProgramUnlessTheWelcomeWindowShows) {
    FPR& w = open(ColourThreeStore());
    // Arms Timer4 as a single 750 ms shot; Reset restarts its count.
    auto arm = [&] {
        w.Timer4().Period = 750;
        w.Timer4().Mode = Timer::ModeSingle;
        w.Timer4().Reset();
    };

    arm();
    // One millisecond short of the period nothing runs; the last millisecond fires it and turns
    // the timer off.
    harness.wait(749);
    EXPECT_TRUE(harness.platform().scripts.empty());
    harness.wait(1);
    ASSERT_EQ(harness.platform().scripts.size(), 1u);
    EXPECT_EQ(harness.platform().scripts[0].id, 170);
    EXPECT_EQ(w.Timer4().Mode, Timer::ModeOff);
    EXPECT_EQ(FAccueil::ifOpen(), nullptr) << "asking must not build the Welcome window";
    EXPECT_EQ(w.EtatHT, 1);

    FAccueil::instance().Show();
    harness.platform().scripts.clear();
    arm();
    harness.wait(750);
    EXPECT_TRUE(harness.platform().scripts.empty());
    EXPECT_EQ(w.Timer4().Mode, Timer::ModeOff);
}

} // namespace
