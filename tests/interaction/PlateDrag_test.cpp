/*
 * Drives plate drags on the palette through the drag fixture and checks what a press, the moves
 * and a release leave behind. A press on a plate (grabPlate, with option held when its third
 * argument is true) starts the drag. Each move sets the target row lignecurseur, the insertion
 * line Line1 and the ghost label labelbidon, and the release moves, copies or empties the plate.
 * In a locked colour the release first asks a question, whose answer is queued beforehand with
 * harness.answer and which is recorded in platform().dialogs. Some effects, such as FprSensible
 * coming back and msgencours clearing, show only after harness.wait(1).
 */
#include "DragFixture.h"

#include "editor/FEdition.h"
#include "support/Questions.h"

namespace {

using PlateDrag = PaletteDragTest;

constexpr int kHide = 170;

// Colour 3 shows plates 51..58 on its 8 rows.
TEST_F(PlateDrag, AMovedPlateGoesBeforeTheRowItIsLetGoOnAndThePaletteComesBackToRest) {
    // Row n's plate body starts at y = 30n + 10 and is 20 high, with a 10-pixel gap above it;
    // Rows(w, 3, 8) lists the plates on the first 8 rows of colour 3.
    FPR& w = openAtRest(ColourThreeStore());
    grabPlate(w, 2);
    // y = 165 lies in row 5's body (160..179), so row 5 is the target and the line sits at 155, in
    // the gap between rows 4 and 5; the ghost label hangs 85 to the left of the pointer, at x =
    // 35.
    harness.moveTo(w, 120, 165);
    EXPECT_EQ(w.lignecurseur, 5);
    EXPECT_EQ(w.Line1().Top, 155) << "in the gap above row 5";
    EXPECT_EQ(w.Line1().Y1, 155);
    EXPECT_EQ(w.Line1().Y2, 155);
    EXPECT_EQ(w.labelbidon().Left, 120 - 85);
    EXPECT_EQ(w.labelbidon().Top, 155);
    // Away from the trash it keeps its unlit backdrop corbeilleAT; corbeilleAB marks a release
    // that would empty.
    EXPECT_EQ(w.CanvasCorbeille().Backdrop.get(), corbeilleAT());

    harness.release();
    // Plate 52 leaves row 2 and is put in front of row 5's plate 55, so 53 and 54 each move up one
    // row.
    EXPECT_EQ(Rows(w, 3, 8), "51 53 54 52 55 56 57 58");
    EXPECT_EQ(w.nom[52], "Name") << "a move changes no plate";
    EXPECT_TRUE(harness.platform().dialogs.empty());
    EXPECT_EQ(w.etatedition, FPR::Idle);
    EXPECT_FALSE(w.CanvasCorbeille().Visible);
    EXPECT_TRUE(w.CanvasCadenas().Visible);
    EXPECT_TRUE(w.LabelAide().Visible);
    EXPECT_TRUE(w.rectangleTligne[2]->Visible);
    EXPECT_TRUE(w.RectangleDligne[2]->Visible);
    EXPECT_EQ(w.LabelTligne[4]->Text.get(), "Name");
    // At rest the line and the ghost label are parked above the window, at -30 and -40.
    EXPECT_EQ(w.Line1().Top, -30);
    EXPECT_EQ(w.labelbidon().Top, -40);
    EXPECT_EQ(w.MouseCursor.get(), Cursor::StandardPointer);
    EXPECT_TRUE(ran(kHide));
    EXPECT_FALSE(w.FprSensible) << "re-enabled only after the release";
    harness.wait(1);
    EXPECT_TRUE(w.FprSensible);

    // Plate 55 is now on row 5, and y = 70 is the top of row 2's body, so 55 goes in front of 53.
    grabPlate(w, 5);
    harness.moveTo(w, 90, 70);
    harness.release();
    EXPECT_EQ(Rows(w, 3, 8), "51 55 53 54 52 56 57 58");
}

TEST_F(PlateDrag, TheTargetStaysInsideTheRowsShown) {
    struct Case {
        int y, row;
    };
    // Above row 1 the target is held at 1; below row 8's body (250..269) it is 9, one past the
    // last row, however far down.
    const Case cases[] = {{-5, 1}, {45, 1}, {279, 9}, {285, 9}};
    FPR& w = openAtRest(ColourThreeStore());
    grabPlate(w, 3);
    for (const Case& c : cases) {
        harness.moveTo(w, 100, c.y);
        EXPECT_EQ(w.lignecurseur, c.row) << c.y;
    }
    harness.release();
    EXPECT_EQ(Rows(w, 3, 8), "51 52 54 55 56 57 58 53") << "let go below the last row: after it";
}

TEST_F(PlateDrag, WhereTheLineRunsThroughTheGrabbedPlate) {
    struct Case {
        bool option;
        int y, lineY;
    };
    // Row 3's body spans 100..119.
    const Case cases[] = {
        {false, 95, 110}, {false, 125, 110}, {false, 65, 65},  {false, 155, 155},
        {true, 95, 95},   {true, 111, 110},  {true, 125, 125},
    };
    // Without option, a target just above (95) or just below (125) the grabbed plate would leave
    // the order as it is, so the line runs through its middle at 110; elsewhere it follows the
    // pointer. With option the line follows the pointer in a gap but snaps to the middle of a body
    // the pointer is on, here row 3's own at 110.
    FPR& w = openAtRest(ColourThreeStore());
    grabPlate(w, 3);
    for (const Case& c : cases) {
        // Keys are set before each move, so each case's line is computed with its own option
        // state.
        harness.hold({.option = c.option});
        harness.moveTo(w, 100, c.y);
        EXPECT_EQ(w.Line1().Top, c.lineY) << c.option << " " << c.y;
    }
}

TEST_F(PlateDrag, APlateDraggedOntoTheTrashOrOutOfThePaletteIsEmptied) {
    struct Case {
        int x, y;
        bool emptied;
    };
    // The trash is at (200, 15); x of -10 and 230 still count as inside the palette, while x of
    // -11 or 231 and y of -11 or 291 count as outside.
    const Case cases[] = {
        {200, 15, true},  {-11, 170, true},  {231, 170, true},  {100, -11, true},
        {100, 291, true}, {-10, 170, false}, {230, 170, false},
    };
    FPR& w = openAtRest(ColourThreeStore());
    for (const Case& c : cases) {
        // Refilled on each pass, since an earlier case may have emptied plate 55.
        w.nom[55] = "five";
        w.texteacopier[55] = "text";
        w.encouleur[55] = true;
        grabPlate(w, 5);
        harness.moveTo(w, c.x, c.y);
        EXPECT_EQ(w.CanvasCorbeille().Backdrop.get(), c.emptied ? corbeilleAB() : corbeilleAT())
            << c.x << "," << c.y;
        EXPECT_EQ(w.Line1().Top, c.emptied ? -30 : 170) << "else through the plate itself";
        harness.release();
        harness.wait(1);
        EXPECT_EQ(w.texteacopier[55].empty(), c.emptied) << c.x << "," << c.y;
        EXPECT_EQ(w.nom[55].empty(), c.emptied);
        // Emptying also clears the plate's own-colour flag.
        EXPECT_EQ(w.encouleur[55], !c.emptied);
        EXPECT_EQ(Rows(w, 3, 8), "51 52 53 54 55 56 57 58") << "an emptied plate keeps its row";
    }
    EXPECT_TRUE(harness.platform().dialogs.empty()) << "an open colour empties without asking";
    EXPECT_EQ(w.CouleurNom[55], w.CouleurB[3]) << "an emptied plate's colour is the tint";
}

// The press alone, with no move, acts on the place it started from, not on where an earlier drag ended.
TEST_F(PlateDrag, ALetGoWithoutMovingLeavesThePlateWhateverTheLastDragDid) {
    FPR& w = openAtRest(ColourThreeStore());
    // This first drag ends on the trash and empties plate 52.
    grabPlate(w, 2);
    harness.moveTo(w, 200, 15);
    harness.release();
    harness.wait(1);
    ASSERT_TRUE(w.nom[52].empty());

    grabPlate(w, 3);
    harness.release();
    harness.wait(1);
    EXPECT_EQ(w.nom[53], "a");
    // An option press and release with no move copies nothing, so plate 55 keeps its text and no
    // replace question comes although it holds one.
    grabPlate(w, 5, true);
    harness.release();
    EXPECT_EQ(Rows(w, 3, 8), "51 52 53 54 55 56 57 58");
    EXPECT_EQ(w.texteacopier[55], "only text");
    EXPECT_TRUE(harness.platform().dialogs.empty());
}

TEST_F(PlateDrag, InALockedColourEmptyingAPlateThatHoldsAnythingAsksFirst) {
    struct Case {
        int row;
        DialogAnswer answer;
        bool asked, emptied;
    };
    const Case cases[] = {
        {5, DialogAnswer::Cancel, true, false}, // text only
        {6, DialogAnswer::Cancel, true, false}, // own colour only
        {5, DialogAnswer::Action, true, true},
        {1, DialogAnswer::Action, false, true}, // already empty
    };
    FPR& w = openAtRest(ColourThreeStore());
    // Clicking the padlock locks colour 3, as Etatcadenas[3] == 1 shows at the end.
    harness.clickOn(w.CanvasCadenas());
    // Plate 56 holds only its own colour, which here counts as content and so brings the question.
    w.encouleur[56] = true;
    for (const Case& c : cases) {
        // Colour 3 shows plates 51..58 in order, so row r holds plate 50 + r.
        const int plate = 50 + c.row;
        harness.platform().dialogs.clear();
        if (c.asked) harness.answer(c.answer);
        grabPlate(w, c.row);
        harness.moveTo(w, 200, 15);
        harness.release();
        ASSERT_EQ(harness.platform().dialogs.size(), c.asked ? 1u : 0u) << c.row;
        if (c.asked) {
            const DialogRequest& question = harness.platform().dialogs.front();
            ExpectLockQuestion(question, "Êtes-vous sûr de vouloir vider ce plateau ?", "Vider");
        }
        EXPECT_EQ(w.msgencours, c.asked) << "cleared one turn after the release";
        harness.wait(1);
        EXPECT_FALSE(w.msgencours);
        // Emptied means no text and no own colour left.
        EXPECT_EQ(w.texteacopier[plate].empty() && !w.encouleur[plate], c.emptied) << c.row;
        EXPECT_EQ(w.etatedition, FPR::Idle);
        EXPECT_FALSE(w.CanvasCorbeille().Visible);
    }
    EXPECT_EQ(w.Etatcadenas[3], 1);
}

TEST_F(PlateDrag, InALockedColourAMoveAsksUnlessThePlateStaysOnItsRow) {
    struct Case {
        int y;
        DialogAnswer answer;
        bool asked;
        const char* rows;
    };
    const Case cases[] = {
        {105, DialogAnswer::Action, false, "51 52 53 54 55 56"}, // its own row
        {135, DialogAnswer::Action, true, "51 52 53 54 55 56"},  // right below: the order stays, yet it asks
        {45, DialogAnswer::Cancel, true, "51 52 53 54 55 56"},
        {45, DialogAnswer::Action, true, "53 51 52 54 55 56"},
    };
    FPR& w = openAtRest(ColourThreeStore());
    // y = 105 is inside row 3's own body, the one target here that asks nothing; 135, inside row
    // 4's body, keeps the same order but still asks.
    harness.clickOn(w.CanvasCadenas());
    for (const Case& c : cases) {
        harness.platform().dialogs.clear();
        if (c.asked) harness.answer(c.answer);
        grabPlate(w, 3);
        harness.moveTo(w, 100, c.y);
        harness.release();
        harness.wait(1);
        ASSERT_EQ(harness.platform().dialogs.size(), c.asked ? 1u : 0u) << c.y;
        if (c.asked) {
            EXPECT_EQ(harness.platform().dialogs.front().explanation,
                      "Êtes-vous sûr de vouloir modifier l'ordre des plateaux ?");
            EXPECT_EQ(harness.platform().dialogs.front().actionCaption, "Modifier");
        }
        EXPECT_EQ(Rows(w, 3, 6), c.rows) << c.y;
        // Puts 51, 52 and 53 back on rows 1..3 so that each case starts from the same order.
        w.contenu(3, 1) = 51, w.contenu(3, 2) = 52, w.contenu(3, 3) = 53;
    }
}

TEST_F(PlateDrag, AnOptionDragCopiesOntoAnEmptyPlateWithoutAskingAndLeavesTheSource) {
    FPR& w = openAtRest(ColourThreeStore());
    grabPlate(w, 4, true);
    EXPECT_FALSE(w.CanvasCorbeille().Visible) << "a copy cannot be emptied";
    EXPECT_TRUE(w.CanvasCadenas().Visible);
    // y = 190 is the top of row 6's body (190..209), whose middle is 200.
    harness.moveTo(w, 100, 190);
    EXPECT_EQ(w.lignecurseur, 6);
    EXPECT_EQ(w.Line1().Top, 200) << "through the target plate";
    EXPECT_TRUE(w.rectangleTligne[4]->Visible);
    harness.release();
    EXPECT_TRUE(harness.platform().dialogs.empty());
    // Name, text, own-colour flag and colour all come from plate 54, which keeps its own.
    EXPECT_EQ(w.nom[56], "Coloured");
    EXPECT_EQ(w.texteacopier[56], "text");
    EXPECT_TRUE(w.encouleur[56]);
    EXPECT_EQ(w.CouleurNom[56], RGB(0xC0, 0x10, 0x10));
    EXPECT_EQ(w.nom[54], "Coloured");
    EXPECT_EQ(w.etatedition, FPR::Idle);
    EXPECT_EQ(w.rectangleTligne[6]->FillColor.get(), RGB(0xC0, 0x10, 0x10)) << "redrawn";
    harness.wait(1);
    EXPECT_TRUE(w.FprSensible);

    // A plate with only an own colour counts as empty, and loses it to the source's absence of one.
    w.encouleur[57] = true;
    grabPlate(w, 3, true);
    // y = 220 is in row 7's body, so plate 53's copy lands on plate 57.
    harness.moveTo(w, 100, 220);
    harness.release();
    EXPECT_TRUE(harness.platform().dialogs.empty());
    EXPECT_EQ(w.nom[57], "a");
    EXPECT_FALSE(w.encouleur[57]);
}

TEST_F(PlateDrag, CopyingOntoAPlateThatHoldsANameOrATextAsksToReplaceIt) {
    struct Case {
        int targetRow;
        DialogAnswer answer;
        const char* message;
    };
    const Case cases[] = {
        {2, DialogAnswer::Cancel, "Ce plateau contient actuellement\"Name\"."},
        {5, DialogAnswer::Cancel, "Ce plateau contient actuellement\"\"."}, // a text without a name
        {2, DialogAnswer::Action, "Ce plateau contient actuellement\"Name\"."},
    };
    FPR& w = openAtRest(ColourThreeStore());
    for (const Case& c : cases) {
        harness.platform().dialogs.clear();
        bool greyedMeanwhile = false;
        // The callback runs while the question is up, so it samples the tab's Enabled flag and
        // msgencours at that moment.
        harness.answer([&](const DialogRequest&) {
            greyedMeanwhile = !w.rectanglecouleur[1]->Enabled && w.msgencours;
            return c.answer;
        });
        grabPlate(w, 3, true);
        harness.moveTo(w, 100, plateY(c.targetRow));
        harness.release();
        ASSERT_EQ(harness.platform().dialogs.size(), 1u);
        const DialogRequest& question = harness.platform().dialogs.front();
        EXPECT_EQ(question.message, c.message);
        EXPECT_EQ(question.explanation, "Remplacer ce contenu par \"a\" ?");
        EXPECT_EQ(question.actionCaption, "Remplacer");
        EXPECT_EQ(question.cancelCaption, "Annuler");
        EXPECT_TRUE(question.cancelVisible);
        EXPECT_EQ(question.icon, DialogIcon::None);
        EXPECT_EQ(question.defaultButton, DialogAnswer::Action);
        EXPECT_TRUE(greyedMeanwhile) << "the whole palette is disabled while it asks";
        EXPECT_FALSE(w.msgencours) << "cleared as soon as the answer is in";
        const int target = 50 + c.targetRow;
        EXPECT_EQ(w.texteacopier[target] == "a", c.answer == DialogAnswer::Action) << c.targetRow;
        harness.wait(1);
        EXPECT_TRUE(w.rectanglecouleur[1]->Enabled);
    }
    EXPECT_EQ(w.nom[52], "a");
    EXPECT_EQ(w.texteacopier[55], "only text");
}

TEST_F(PlateDrag, ACopyFollowsTheHoveredTabIntoAnotherColour) {
    FPR& w = openAtRest(ColourThreeStore());
    grabPlate(w, 4, true);
    // Hovering tab 2 during a copy switches the palette to colour 2; a height of 6 * 30 + 40 means
    // it shows 6 rows.
    harness.moveTo(w, tabX(2), 20);
    EXPECT_EQ(w.couleurencours, 2);
    EXPECT_EQ(w.Height, 6 * 30 + 40);
    EXPECT_EQ(w.Line1().LineColor.get(), RGB(0xC0, 0x10, 0x10)) << "the grabbed plate's own colour";
    EXPECT_EQ(w.lignecurseur, 1);
    harness.release();
    EXPECT_EQ(w.couleurencours, 2) << "the palette stays on the colour the plate was dropped in";
    // Plate 26 receives the copy, and the source plate 54 is left as it was.
    EXPECT_EQ(w.nom[26], "Coloured");
    EXPECT_EQ(w.nom[54], "Coloured");
    EXPECT_EQ(w.CouleurArrivee, 2);
    EXPECT_EQ(w.LigneArrivee, 1);
}

TEST_F(PlateDrag, BackOnItsOwnColourWithOptionUpTheCopyHidesTheGrabbedRowAndCopiesNothingOntoItsNeighbour) {
    FPR& w = openAtRest(ColourThreeStore());
    grabPlate(w, 3, true);
    harness.moveTo(w, tabX(2), 20);
    // Option is let go while over colour 2, before the pointer comes back to colour 3.
    harness.releaseKeys();
    harness.moveTo(w, tabX(3), 20);
    EXPECT_EQ(w.couleurencours, 3);
    EXPECT_FALSE(w.rectangleTligne[3]->Visible);
    EXPECT_FALSE(w.RectangleDligne[3]->Visible);
    // Row 4 sits right below the grabbed row 3, a place that leaves the order unchanged.
    harness.moveTo(w, 100, plateY(4));
    EXPECT_EQ(w.Line1().Top, 110) << "through the grabbed plate";
    harness.release();
    EXPECT_TRUE(harness.platform().dialogs.empty());
    EXPECT_EQ(w.nom[54], "Coloured") << "the line showed no target";
}

TEST_F(PlateDrag, ACopyLetGoFarOutsideStillGoesToItsRowButNeverToTheSpareRow) {
    FPR& w = openAtRest(ColourThreeStore());
    grabPlate(w, 3, true);
    // x = 300 is outside, so the line is hidden at -30, yet the release still copies onto row 6.
    harness.moveTo(w, 300, plateY(6));
    EXPECT_EQ(w.Line1().Top, -30);
    harness.release();
    EXPECT_EQ(w.nom[56], "a");

    // Below the last of 8 rows: the hidden ninth plate.
    grabPlate(w, 3, true);
    harness.moveTo(w, 100, 285);
    harness.release();
    EXPECT_EQ(w.nom[59], "a");

    // Below the last of 25 rows there is no plate: the spare row holds another plate's number.
    w.nombreLignes[3] = 25;
    // Changercouleur redraws colour 3 with its new row count before the spare row 26 is set.
    w.Changercouleur();
    w.contenu(3, 26) = 53;
    w.nom[75] = "last";
    grabPlate(w, 5, true);
    harness.moveTo(w, 100, 785);
    // y = 785 is past row 25's body (760..779), so the target is row 26.
    EXPECT_EQ(w.lignecurseur, 26);
    harness.release();
    EXPECT_TRUE(harness.platform().dialogs.empty());
    EXPECT_EQ(w.nom[53], "a");
    // Neither plate 53, which the spare row names, nor plate 75 receives the copy.
    EXPECT_EQ(w.nom[75], "last");
    EXPECT_EQ(w.etatedition, FPR::Idle);
}

TEST_F(PlateDrag, IntoALockedColourOnlyTheLockQuestionIsAsked) {
    FPR& w = openAtRest(ColourThreeStore());
    // Plate 102, on colour 5's row 2, holds a name, yet no replace question follows the lock
    // question.
    w.nom[102] = "taken";
    for (DialogAnswer answer : {DialogAnswer::Cancel, DialogAnswer::Action}) {
        harness.platform().dialogs.clear();
        harness.answer(answer);
        grabPlate(w, 3, true);
        harness.moveTo(w, tabX(5), 20);
        harness.moveTo(w, 100, plateY(2));
        harness.release();
        ASSERT_EQ(harness.platform().dialogs.size(), 1u);
        EXPECT_EQ(harness.platform().dialogs.front().explanation,
                  "Êtes-vous sûr de vouloir modifier ce plateau ?");
        EXPECT_EQ(harness.platform().dialogs.front().actionCaption, "Modifier");
        EXPECT_EQ(harness.platform().dialogs.front().icon, DialogIcon::Caution);
        EXPECT_EQ(w.nom[102], answer == DialogAnswer::Action ? "a" : "taken");
        harness.wait(1);
        // Back to colour 3 so that the next pass grabs plate 53 again.
        w.couleurencours = 3;
        w.Changercouleur();
    }
}

TEST_F(PlateDrag, PressingThePaletteWhileTheEditorShowsBringsTheProgramForwardWithItsHelpTags) {
    FPR& w = openAtRest(ColourThreeStore());
    // With the editor hidden, a press near the top gives EtatHT 1 and skips the ran(168, ...) call
    // that the shown editor brings.
    harness.click(w, 100, 5);
    EXPECT_FALSE(ran(168, "quillobanks"));
    EXPECT_EQ(w.EtatHT, 1);

    FEdition::instance().Show();
    harness.click(w, 100, 5);
    EXPECT_TRUE(ran(168, "quillobanks"));
    EXPECT_EQ(w.EtatHT, 2);
    EXPECT_EQ(w.etatedition, FPR::Idle);
}

TEST_F(PlateDrag, TheTrashLightsUnderTheWheelWithoutTakingIt) {
    FPR& w = openAtRest(ColourThreeStore());
    w.CanvasCorbeille_MouseEnter(); // before any tab drag there is no ghost square to hide
    grabPlate(w, 2);
    harness.moveTo(w, 100, 100);
    EXPECT_EQ(w.CanvasCorbeille().Backdrop.get(), corbeilleAT());
    // wheel() returns false, so the event is reported as not taken even as the trash lights.
    EXPECT_FALSE(harness.wheel(w, 210, 20, 1));
    EXPECT_EQ(w.CanvasCorbeille().Backdrop.get(), corbeilleAB());
}

} // namespace
