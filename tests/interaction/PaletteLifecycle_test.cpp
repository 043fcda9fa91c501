/*
 * Checks opening, closing and user resizing of the palette. Opening reads the preference file the
 * test prepared and derives the tints and height. It leaves the window hidden and idle, with only
 * the deferred repaint timer running. A damaged file raises a question instead and falls back to
 * the first-start contents. Closing shuts the editor, saves and exits the loop unless msgencours
 * is set, and a live resize is snapped to whole rows one step after its last size.
 */
#include "HelpTexts.h"
#include "OpenPalette.h"

#include "editor/FEdition.h"
#include "framework/Application.h"
#include "store/LightTint.h"

#include <fstream>

namespace {

using Lifecycle = OpenPalette;

TEST_F(Lifecycle, OpenShowsTheStoredColourAndLeavesThePaletteIdleAndHidden) {
    FPR& w = open(ColourThreeStore());

    EXPECT_FALSE(w.Visible);
    EXPECT_EQ(w.RectangleFond().Left, -1);
    // Tints are derived from the loaded colours, and the height from the loaded row count.
    for (int c = 1; c <= 6; ++c)
        EXPECT_EQ(w.CouleurB[c], LightTint(w.CouleurA[c])) << c;
    EXPECT_EQ(w.CouleurB[3], LightTint(RGB(0x30, 0x60, 0x90)));
    EXPECT_EQ(w.Height, 280);
    EXPECT_EQ(w.RectangleFond().FillColor.get(), RGB(0x30, 0x60, 0x90));
    EXPECT_EQ(w.LabelTligne[3]->Text.get(), "a");

    for (int n = 1; n <= 25; ++n)
        EXPECT_TRUE(w.rectangleTligne[n]->acceptsTextDrop()) << n;
    EXPECT_EQ(w.etatedition, FPR::Idle);
    EXPECT_EQ(w.EtatHT, 1);
    EXPECT_EQ(w.ligneencours, 0);
    EXPECT_TRUE(w.FprSensible);
    EXPECT_FALSE(w.desensibiliserresize);

    // The form's help tags are gone; only a new editor's text stays on the hide button.
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(w.rectanglecouleur[k]->HelpTag.get(), "") << k;
    EXPECT_EQ(w.CanvasCadenas().HelpTag.get(), "");
    EXPECT_EQ(w.LabelAide().HelpTag.get(), "");
    EXPECT_EQ(w.canvasligne[1]->HelpTag.get(), "");
    ASSERT_NE(FEdition::ifOpen(), nullptr);
    EXPECT_FALSE(FEdition::ifOpen()->Visible);
    EXPECT_EQ(w.CanvasminiA().HelpTag.get(), help::hideTwoWindows);

    // Every timer is off but the repaint that Changercouleur defers (and a snap its height may raise).
    for (int t = 1; t <= 11; ++t) {
        const Timer& timer = w.control<Timer>("Timer" + std::to_string(t));
        // Timer6 must be single-shot, as checked below; Timer8 is not checked in either state.
        if (t != 6 && t != 8) {
            EXPECT_EQ(timer.Mode, Timer::ModeOff) << t;
        }
    }
    EXPECT_EQ(w.Timer6().Mode, Timer::ModeSingle);
    const int repaints = harness.platform().record(w).erasingRepaints;
    EXPECT_GE(repaints, 1);
    harness.wait(1);
    EXPECT_GT(harness.platform().record(w).erasingRepaints, repaints);
    EXPECT_EQ(w.Height, 280);
    EXPECT_EQ(w.nombreLignes[3], 8);
}

TEST_F(Lifecycle, TimersArmedByAQuestionWhileLoadingAreSwitchedOffAfterIt) {
    // Writing "damaged" over the preference file makes loading fail, so a question comes up while
    // the palette is being made.
    std::ofstream(FolderItem::PreferencesFolder().Child(kPreferenceFileName).path()) << "damaged";
    FPR& w = FPR::instance();

    ASSERT_EQ(harness.platform().alerts.size(), 1u);
    EXPECT_EQ(w.Timer11().Mode, Timer::ModeOff);
    EXPECT_TRUE(w.msgencours) << "left for the application's Open event to clear";
    harness.wait(10);
    EXPECT_TRUE(w.msgencours);
    // The first-start contents are shown, with their tints.
    EXPECT_EQ(w.Height, 220);
    EXPECT_EQ(w.CouleurB[1], LightTint(w.CouleurA[1]));
    EXPECT_EQ(w.LabelTligne[2]->Text.get(), w.nom[2]);
}

TEST_F(Lifecycle, ClosingClosesTheEditorSavesAndQuits) {
    Application app;
    FPR& w = open(ColourThreeStore());
    w.nom[60] = "Changed";
    FEdition::instance().Show();

    // closeBox returns whether the close was accepted.
    EXPECT_TRUE(harness.closeBox(w));

    EXPECT_EQ(FPR::ifOpen(), nullptr);
    EXPECT_EQ(FEdition::ifOpen(), nullptr);
    EXPECT_EQ(saved().nom[60], "Changed");
    EXPECT_TRUE(harness.platform().loopExited);
}

TEST_F(Lifecycle, ClosingWithoutAnEditorStillSaves) {
    Application app;
    FPR& w = open(ColourThreeStore());
    w.nom[60] = "Changed";
    FEdition::instance().Close();
    ASSERT_EQ(FEdition::ifOpen(), nullptr);

    EXPECT_TRUE(harness.closeBox(w));
    EXPECT_EQ(saved().nom[60], "Changed");
}

TEST_F(Lifecycle, AQuestionUpRefusesTheCloseWithABeepAndComesToTheFront) {
    Application app;
    FPR& w = open(ColourThreeStore());
    w.nom[60] = "Changed";
    w.msgencours = true;

    EXPECT_FALSE(harness.closeBox(w));
    EXPECT_EQ(FPR::ifOpen(), &w);
    EXPECT_EQ(harness.platform().beeps, 1);
    ASSERT_EQ(harness.platform().scripts.size(), 1u);
    // The parameter here is lowercase, unlike the run the hover delay leaves.
    EXPECT_EQ(ScriptText(harness.platform().scripts[0]), "168 quillobanks");
    // Record 60 was left without a name in the prepared store, so an empty name means the change
    // was not written.
    EXPECT_EQ(saved().nom[60], "") << "nothing saved";
    EXPECT_FALSE(harness.platform().loopExited);

    w.msgencours = false;
    EXPECT_TRUE(harness.closeBox(w));
    // The accepted close adds no beep.
    EXPECT_EQ(harness.platform().beeps, 1);
}

TEST_F(Lifecycle, AUserResizeSnapsToWholeRowsOneStepLater) {
    struct Case {
        int height, snapped;
    };
    // 150, 175 and 179 snap to 160 (4 rows), and 180 snaps to 190 (5 rows). 60 lies below the
    // limits and becomes 130.
    const Case cases[] = {{150, 160}, {175, 160}, {179, 160}, {180, 190}, {130, 130}, {790, 790}, {60, 130}};
    FPR& w = open(ColourThreeStore());
    harness.wait(1);
    for (const Case& c : cases) {
        harness.resize(w, 220, c.height);
        // CanvasminiA loses its picture during the live resize and gets MiniB2 back with the snap.
        EXPECT_EQ(w.CanvasminiA().Backdrop.get(), nullptr) << "no picture during a live resize";
        harness.wait(1);
        EXPECT_EQ(w.Height, c.snapped) << c.height;
        EXPECT_EQ(w.nombreLignes[3], (c.snapped - 40) / 30) << c.height;
        EXPECT_EQ(w.CanvasminiA().Backdrop.get(), MiniB2()) << c.height;
    }
    ASSERT_NE(MiniB2(), nullptr);
}

TEST_F(Lifecycle, OnlyTheLastSizeOfALiveResizeIsSnapped) {
    FPR& w = open(ColourThreeStore());
    harness.wait(1);
    // No snap may come between the two sizes: 455 gives 14 rows, so 460.
    harness.resize(w, 220, 415); // would snap to 400
    harness.resize(w, 220, 455);
    harness.wait(1);
    EXPECT_EQ(w.Height, 460);
    EXPECT_EQ(w.nombreLignes[3], 14);
}

} // namespace
