/*
 * Checks presses on plates. A plain click puts the plate's text on the clipboard and leaves one
 * run with id 169, while a plate without text beeps. A press while the hand shows grabs the plate
 * for a move, or for a copy with Option. The grab records the start row and colour, shows the
 * closed hand and gives the ghost label labelbidon the row label's look. For a move it also puts
 * the trash in place of the padlock and help label. In any drag or colour-hand state, a press
 * records only the row.
 */
#include "OpenPalette.h"

#include <algorithm>

namespace {

class PasteOnClick : public OpenPalette {
  protected:
    // Colour 3 as ColourThreeStore has it, and on row 6 a text with line breaks of both kinds.
    FPR& openPalette() {
        PlateStore s = ColourThreeStore();
        s.nom[PlateStore::kRows * 2 + 6] = "Address";
        // Row 6's text mixes \r and \n and starts and ends with a break, so an exact clipboard
        // match shows the text was passed unchanged.
        s.texteacopier[PlateStore::kRows * 2 + 6] = "\r12 rue X\n75000 Paris\r";
        FPR& w = open(s);
        harness.wait(1);
        return w;
    }
    long pasteRuns() {
        const auto& s = harness.platform().scripts;
        return std::count_if(s.begin(), s.end(), [](const auto& run) { return run.id == 169; });
    }
    // Rests on the plate of row n until the hand shows.
    void handOn(FPR& w, int n) {
        // On failure the ASSERT ends only this helper; the calling test goes on.
        harness.moveOnto(*w.rectangleTligne[n]);
        harness.wait(2000);
        ASSERT_EQ(w.etatedition, FPR::PlateHandReady);
    }
};

TEST_F(PasteOnClick, AClickPutsThePlatesTextOnTheClipboardAndPastesIt) {
    struct Case {
        int row;
        std::string text;
    };
    // Texts reach the clipboard exactly, line breaks included.
    const Case cases[] = {{3, "a"}, {5, "only text"}, {6, "\r12 rue X\n75000 Paris\r"}};
    FPR& w = openPalette();
    for (const Case& c : cases) {
        harness.platform().scripts.clear();
        harness.clickOn(*w.rectangleTligne[c.row]);
        EXPECT_EQ(harness.platform().clipboard, c.text) << c.row;
        ASSERT_EQ(harness.platform().scripts.size(), 1u) << c.row;
        EXPECT_EQ(harness.platform().scripts[0].id, 169);
        EXPECT_TRUE(harness.platform().scripts[0].parameters.empty());
        EXPECT_EQ(w.etatedition, FPR::Idle);
        // ligneencours keeps the clicked row after the paste.
        EXPECT_EQ(w.ligneencours, c.row);
    }
    EXPECT_EQ(harness.platform().beeps, 0);
}

TEST_F(PasteOnClick, APressOnTheRowsLabelIsAPressOnThePlate) {
    FPR& w = openPalette();
    harness.clickOn(*w.LabelTligne[3]);
    EXPECT_EQ(harness.platform().clipboard, "a");
    EXPECT_EQ(pasteRuns(), 1);
}

TEST_F(PasteOnClick, APlateWithoutTextBeepsAndLeavesTheClipboardAlone) {
    FPR& w = openPalette();
    harness.platform().clipboard = "before";
    // Row 2 is pressed twice and every press on a textless plate beeps, so three beeps in all.
    for (int row : {1, 2, 2}) { // row 2 has a name but no text
        harness.clickOn(*w.rectangleTligne[row]);
        EXPECT_EQ(w.etatedition, FPR::Idle);
    }
    EXPECT_EQ(harness.platform().beeps, 3);
    EXPECT_EQ(harness.platform().clipboard, "before");
    EXPECT_EQ(pasteRuns(), 0);
}

TEST_F(PasteOnClick, APasteStartsTheHoverDelayAgain) {
    FPR& w = openPalette();
    harness.moveOnto(*w.rectangleTligne[3]);
    // 1500 ms is inside the delay; the click restarts the 2000 ms count from zero.
    harness.wait(1500);
    harness.clickOn(*w.rectangleTligne[3]);
    harness.wait(1999);
    EXPECT_EQ(w.etatedition, FPR::Idle) << "the delay counts from the paste, not from the entry";
    EXPECT_EQ(w.MouseCursor.get(), Cursor::StandardPointer);
    harness.wait(1);
    EXPECT_EQ(w.etatedition, FPR::PlateHandReady);
    EXPECT_EQ(w.MouseCursor.get(), Cursor::OpenHand);
}

TEST_F(PasteOnClick, APressWithTheHandGrabsThePlateForAMove) {
    FPR& w = openPalette();
    handOn(w, 4);
    // The press at (37, 135) falls on row 4, as LigneDepart shows; DecalageX keeps 27 for the
    // drag.
    harness.press(w, 37, 135);

    EXPECT_EQ(w.etatedition, FPR::PlateMoving);
    EXPECT_EQ(w.LigneDepart, 4);
    EXPECT_EQ(w.ligneencours, 4);
    EXPECT_EQ(w.CouleurDepart, 3);
    EXPECT_EQ(w.DecalageX, 27);
    EXPECT_EQ(w.MouseCursor.get(), Cursor::ClosedHand);
    EXPECT_FALSE(harness.platform().clipboard.has_value()) << "a grab pastes nothing";

    // The trash takes the place of the padlock and the help label; the plate leaves its row.
    EXPECT_TRUE(w.CanvasCorbeille().Visible);
    EXPECT_FALSE(w.CanvasCadenas().Visible);
    EXPECT_FALSE(w.LabelAide().Visible);
    EXPECT_FALSE(w.rectangleTligne[4]->Visible);
    EXPECT_FALSE(w.RectangleDligne[4]->Visible);
    EXPECT_TRUE(w.rectangleTligne[3]->Visible);
    // Line1 takes row 4's own colour, its CouleurNom.
    EXPECT_EQ(w.Line1().LineColor.get(), RGB(0xC0, 0x10, 0x10)) << "the plate's own colour";
}

TEST_F(PasteOnClick, APressWithTheHandAndOptionGrabsThePlateForACopy) {
    FPR& w = openPalette();
    handOn(w, 3);
    harness.hold({.option = true});
    harness.pressOn(*w.rectangleTligne[3]);

    EXPECT_EQ(w.etatedition, FPR::PlateCopying);
    EXPECT_EQ(w.LigneDepart, 3);
    EXPECT_EQ(w.CouleurDepart, 3);
    EXPECT_EQ(w.MouseCursor.get(), Cursor::ClosedHand);
    // A copy leaves its plate in place and keeps the padlock and the help label.
    EXPECT_FALSE(w.CanvasCorbeille().Visible) << "a copy cannot be emptied on the trash";
    EXPECT_TRUE(w.CanvasCadenas().Visible);
    EXPECT_TRUE(w.LabelAide().Visible);
    EXPECT_TRUE(w.rectangleTligne[3]->Visible);
    EXPECT_TRUE(w.RectangleDligne[3]->Visible);
    EXPECT_EQ(w.Line1().LineColor.get(), w.CouleurB[3]) << "the light tint of a plate without a colour";
}

TEST_F(PasteOnClick, TheGhostLabelCarriesTheGrabbedRowsLook) {
    struct Case {
        int row;
        std::string text;
        bool italic;
    };
    const Case cases[] = {{1, "Vide", true}, {3, "a", false}, {4, "Coloured", false}};
    FPR& w = openPalette();
    for (const Case& c : cases) {
        // The hand state is set directly each round, since the previous press left a drag.
        w.etatedition = FPR::PlateHandReady;
        harness.pressOn(*w.rectangleTligne[c.row]);
        const Label& label = *w.LabelTligne[c.row];
        const Label& ghost = w.labelbidon();
        EXPECT_EQ(ghost.Text.get(), c.text);
        EXPECT_EQ(ghost.Italic.get(), c.italic) << c.row;
        EXPECT_EQ(ghost.TextColor.get(), label.TextColor.get()) << c.row;
        EXPECT_EQ(ghost.TextAlign.get(), label.TextAlign.get()) << c.row;
        EXPECT_EQ(ghost.Width.get(), label.Width.get()) << c.row;
    }
    // Row 1 is empty, so its label reads white and the ghost copies that colour.
    EXPECT_EQ(w.LabelTligne[1]->TextColor.get(), RGB(255, 255, 255)) << "an empty plate reads white";
}

// The press reaches the program late: the pointer is already above the rows.
TEST_F(PasteOnClick, AGrabTakesThePressedPlateWhereverThePointerHasGone) {
    FPR& w = openPalette();
    handOn(w, 3);
    harness.moveTo(w, 100, 5);
    w.etatedition = FPR::PlateHandReady;
    // Called directly, with coordinates that no longer match the pointer; row 3 is still the one
    // grabbed.
    w.RectangleT_MouseDown(3, 80, 10);
    EXPECT_EQ(w.etatedition, FPR::PlateMoving);
    EXPECT_EQ(w.LigneDepart, 3);
    EXPECT_EQ(w.ligneencours, 3);
    EXPECT_FALSE(w.rectangleTligne[3]->Visible);
    EXPECT_EQ(w.labelbidon().Text.get(), "a");
}

TEST_F(PasteOnClick, APressInAnyOtherStateOnlyRecordsTheRow) {
    FPR& w = openPalette();
    // What the grabs would have left for the drags.
    w.LigneDepart = 4;
    w.CouleurDepart = 3;
    w.RectangleCouleurDepart = 2;
    w.CarreBidon = w.RectangleBidon();
    for (std::int32_t state :
         {FPR::PlateMoving, FPR::ColourHandReady, FPR::ColourMoving, FPR::PlateCopying}) {
        harness.pointerTaken(w); // the last press, never released, ends before the state is set
        w.etatedition = state;
        harness.pressOn(*w.rectangleTligne[4]);
        EXPECT_EQ(w.etatedition, state);
        EXPECT_EQ(w.ligneencours, 4) << state;
        EXPECT_TRUE(w.rectangleTligne[4]->Visible) << state;
        EXPECT_FALSE(w.CanvasCorbeille().Visible) << state;
        // Reset so each state's press must set it again.
        w.ligneencours = 0;
    }
    EXPECT_FALSE(harness.platform().clipboard.has_value());
    EXPECT_EQ(harness.platform().beeps, 0);
    EXPECT_EQ(pasteRuns(), 0);
}

TEST_F(PasteOnClick, AMovedPlatesShiftWatcherDoesNotOutliveTheDrag) {
    FPR& w = openPalette();
    handOn(w, 3);
    harness.pressOn(*w.rectangleTligne[3]);
    harness.moveTo(w, 100, 5);
    harness.release();
    // Set by hand to the state that the end of a drag leaves.
    w.etatedition = FPR::Idle; // as the end of the drag leaves it
    harness.platform().scripts.clear();

    harness.hold({.shift = true});
    // 20 ms is four periods of the 5 ms watcher, so a watcher still running would have shown the
    // hand.
    harness.wait(20);
    EXPECT_EQ(w.etatedition, FPR::Idle) << "no plate lies under the pointer";
    EXPECT_NE(w.MouseCursor.get(), Cursor::OpenHand);
    EXPECT_TRUE(harness.platform().scripts.empty());
}

} // namespace
