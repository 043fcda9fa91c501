/*
 * Drives the palette's colour tabs through press, move and release with the drag fixture and
 * checks the visible state after each step. A drag of the current colour shows the trash and hides
 * the padlock and help label. A drop in a gap reorders colours together with their plates, row
 * counts and padlocks. A drop on the trash, or above the window, asks a question and empties the
 * colour only on Action. The answer is queued with harness.answer before the release that raises
 * the question, and harness.wait advances the timers that later restore the window.
 */
#include "DragFixture.h"
#include "support/Questions.h"

namespace {

using TabDrag = PaletteDragTest;

const Color kThree = RGB(0x30, 0x60, 0x90);
const Color kFive = RGB(0x10, 0x20, 0x30);

TEST_F(TabDrag, TheCurrentColourMovesWithItsPlatesPadlockAndRowsAndStaysCurrent) {
    // ColourThreeStore opens with colour 3 current. Tab k sits at x = 10 + 30 * (k - 1), so tab 3
    // is at 70 and tab 6 at 160.
    FPR& w = openAtRest(ColourThreeStore());
    grabTab(w, 3);
    EXPECT_EQ(w.etatedition, FPR::ColourMoving);
    EXPECT_EQ(w.MouseCursor.get(), Cursor::ClosedHand);
    EXPECT_TRUE(w.CanvasCorbeille().Visible);
    EXPECT_FALSE(w.CanvasCadenas().Visible);
    EXPECT_FALSE(w.LabelAide().Visible);
    EXPECT_EQ(w.RectangleBidon().FillColor.get(), kThree);
    EXPECT_EQ(w.RectangleBidon().BorderWidth, 1);
    EXPECT_EQ(w.RectangleBidon().Left, 70) << "over the grabbed tab";
    EXPECT_EQ(w.RectangleBidon().Top, 10);

    // x = 165 falls over tab 6, so the insertion line goes into the gap before it, at 160 - 5 =
    // 155. The ghost takes the line's x, not the pointer's.
    harness.moveTo(w, 165, 25);
    EXPECT_FALSE(w.rectanglecouleur[3]->Visible);
    EXPECT_EQ(w.Line2().Left, 155) << "in the gap left of tab 6";
    EXPECT_EQ(w.Line2().X1, 155);
    EXPECT_EQ(w.Line2().X2, 155);
    EXPECT_EQ(w.RectangleBidon().Left, 155);
    EXPECT_EQ(w.RectangleBidon().Top, 15);

    // Taking colour 3 out shifts colours 4 and 5 one place left. Dropping before tab 6 therefore
    // puts the moved colour on index 5, and colour 5's data, including its padlock, ends on index
    // 4.
    harness.release();
    EXPECT_EQ(w.RectangleCouleurArrivee, 6);
    EXPECT_EQ(w.couleurencours, 5);
    EXPECT_EQ(w.CouleurA[5], kThree);
    EXPECT_EQ(w.nombreLignes[5], 8);
    EXPECT_EQ(w.contenu(5, 2), 52);
    EXPECT_EQ(w.CouleurA[4], kFive);
    EXPECT_EQ(w.Etatcadenas[4], 1);
    EXPECT_EQ(w.Etatcadenas[5], 0);
    EXPECT_EQ(w.contenu(3, 1), 76) << "colour 4 moved one place left";
    EXPECT_EQ(w.rectanglecouleur[5]->FillColor.get(), kThree);
    EXPECT_EQ(w.rectanglecouleur[5]->BorderWidth, 1);
    // The height is rows * 30 + 40, so colour 3's 8 rows give 8 * 30 + 40 = 280.
    EXPECT_EQ(w.Height, 280);
    for (int k = 1; k <= 6; ++k)
        EXPECT_TRUE(w.rectanglecouleur[k]->Visible) << k;
    // Once dropped, the insertion line and the ghost are parked off the window again.
    EXPECT_EQ(w.etatedition, FPR::Idle);
    EXPECT_EQ(w.Line2().Left, -30);
    EXPECT_EQ(w.RectangleBidon().Left, -40);
    EXPECT_FALSE(w.CanvasCorbeille().Visible);
    EXPECT_TRUE(w.CanvasCadenas().Visible);
    EXPECT_TRUE(w.LabelAide().Visible);
    EXPECT_EQ(w.MouseCursor.get(), Cursor::StandardPointer);
    EXPECT_TRUE(harness.platform().dialogs.empty());
}

TEST_F(TabDrag, AnotherColoursTabBringsNoTrashAndFarOutsideShowsItsOwnPlace) {
    struct Case {
        int x, y, lineX;
    };
    // 50 is tab 2's own place. The line goes there over the tab, just after it, and whenever the
    // pointer is outside the window, for example y = 291 below the 280-pixel height.
    const Case cases[] = {
        {200, 15, 185}, // the trash's place is only the end of the row of tabs
        {105, 200, 95}, // the height plays no part
        {45, 20, 50},   // over its own place
        {75, 20, 50},   // right after it: the same place
        {-20, 20, 50},  // far outside
        {100, 291, 50},
    };
    FPR& w = openAtRest(ColourThreeStore());
    grabTab(w, 2);
    EXPECT_FALSE(w.CanvasCorbeille().Visible);
    EXPECT_TRUE(w.CanvasCadenas().Visible);
    // The ghost has border 0 for a colour that is not current, against border 1 when the current
    // colour is grabbed.
    EXPECT_EQ(w.RectangleBidon().BorderWidth, 0);
    for (const Case& c : cases) {
        harness.moveTo(w, c.x, c.y);
        EXPECT_EQ(w.Line2().Left, c.lineX) << c.x << "," << c.y;
        EXPECT_FALSE(w.PositionCorbeille);
    }
    const Color two = w.CouleurA[2];
    // The pointer was last at (100, 291), outside the window.
    harness.release();
    EXPECT_EQ(w.CouleurA[2], two) << "let go far outside, it moves nothing";
    EXPECT_EQ(w.couleurencours, 3);

    grabTab(w, 2);
    // x = 105 is over tab 4, which spans 100 to 120, so the line goes at 95. With colour 2 taken
    // out first, that is index 3.
    harness.moveTo(w, 105, 200);
    harness.release();
    EXPECT_EQ(w.CouleurA[3], two) << "before tab 4: on index 3";
    EXPECT_EQ(w.couleurencours, 2) << "the current colour moved one place left with its data";
    EXPECT_EQ(w.CouleurA[2], kThree);
    EXPECT_TRUE(harness.platform().dialogs.empty());
}

TEST_F(TabDrag, TheCurrentTabDroppedOnTheTrashEmptiesTheColourAfterTheQuestion) {
    FPR& w = openAtRest(ColourThreeStore());
    // Plates 51 to 75 are checked below; plate 70 lies past colour 3's 8 shown rows, so the check
    // covers plates on rows that are not shown.
    w.nom[70] = "on a hidden row";
    // The answer must be queued before the release that asks the question.
    harness.answer(DialogAnswer::Action);
    grabTab(w, 3);
    // Over the trash the line and ghost are parked at -30, and the trash shows corbeilleAB.
    harness.moveTo(w, 200, 15);
    EXPECT_EQ(w.CanvasCorbeille().Backdrop.get(), corbeilleAB());
    EXPECT_EQ(w.Line2().Left, -30);
    EXPECT_EQ(w.RectangleBidon().Left, -30);
    harness.release();

    // ASSERT rather than EXPECT, because front() below needs exactly one recorded question.
    ASSERT_EQ(harness.platform().dialogs.size(), 1u);
    const DialogRequest& question = harness.platform().dialogs.front();
    EXPECT_EQ(question.message, "Tous ses contenus seront perdus. ");
    EXPECT_EQ(question.explanation, "Tous ses contenus seront perdus. ");
    EXPECT_EQ(question.actionCaption, "Vider");
    EXPECT_EQ(question.cancelCaption, "Annuler");
    EXPECT_TRUE(question.cancelVisible);
    EXPECT_EQ(question.icon, DialogIcon::None);
    for (int plate = 51; plate <= 75; ++plate) {
        EXPECT_TRUE(w.nom[plate].empty()) << plate;
        EXPECT_TRUE(w.texteacopier[plate].empty()) << plate;
        EXPECT_FALSE(w.encouleur[plate]) << plate;
    }
    EXPECT_EQ(w.CouleurNom[54], RGB(0xC0, 0x10, 0x10)) << "the stored colour stays";
    EXPECT_EQ(w.contenu(3, 4), 54);
    // Emptying resets the colour to 6 rows, but the height stays 280 until the restore timer runs.
    EXPECT_EQ(w.nombreLignes[3], 6);
    EXPECT_EQ(w.CouleurA[3], kThree);
    EXPECT_EQ(w.nom[1], "Edition du plateau") << "other colours keep their plates";
    EXPECT_EQ(w.etatedition, FPR::Idle);
    EXPECT_TRUE(w.msgencours);
    EXPECT_TRUE(w.rectanglecouleur[3]->Visible);
    EXPECT_EQ(w.rectanglecouleur[3]->FillColor.get(), RGB(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(w.LabelTligne[2]->Text.get(), "Vide");
    EXPECT_TRUE(w.CanvasCadenas().Visible);

    // After 1 ms msgencours clears and the palette takes input again. The tab stays white until
    // 1000 ms, when its colour and the 6-row height, 6 * 30 + 40 = 220, come back.
    harness.wait(1);
    EXPECT_FALSE(w.msgencours);
    EXPECT_TRUE(w.FprSensible);
    harness.wait(998);
    EXPECT_EQ(w.rectanglecouleur[3]->FillColor.get(), RGB(0xFF, 0xFF, 0xFF)) << "white for a second";
    EXPECT_EQ(w.Height, 280);
    harness.wait(1);
    EXPECT_EQ(w.rectanglecouleur[3]->FillColor.get(), kThree);
    EXPECT_EQ(w.Height, 6 * 30 + 40);
}

TEST_F(TabDrag, CancellingTheEmptyQuestionKeepsEverything) {
    FPR& w = openAtRest(ColourThreeStore());
    harness.answer(DialogAnswer::Cancel);
    grabTab(w, 3);
    // y = -40 is above the window, yet the question is still asked, so it counts as a drop on the
    // trash.
    harness.moveTo(w, 100, -40);
    harness.release();
    ASSERT_EQ(harness.platform().dialogs.size(), 1u);
    EXPECT_EQ(w.nom[52], "Name");
    EXPECT_TRUE(w.encouleur[54]);
    EXPECT_EQ(w.nombreLignes[3], 8);
    EXPECT_EQ(w.rectanglecouleur[3]->FillColor.get(), kThree);
    EXPECT_TRUE(w.rectanglecouleur[3]->Visible);
    EXPECT_EQ(w.etatedition, FPR::Idle);
    // With Cancel nothing was emptied, so after the full second the height is still 8 rows, 280.
    harness.wait(1000);
    EXPECT_TRUE(w.FprSensible);
    EXPECT_EQ(w.Height, 280);
}

TEST_F(TabDrag, ALockedColourIsEmptiedWithTheLockWordingAndComesOutUnlocked) {
    FPR& w = openAtRest(ColourThreeStore());
    // Clicking tab 5 makes colour 5 current. Colour 5 is the one the store locks, as the first
    // test's Etatcadenas checks show.
    w.ClicksurRectangleCouleur(5);
    harness.answer(DialogAnswer::Action);
    grabTab(w, 5);
    harness.moveTo(w, 215, 5);
    harness.release();
    ASSERT_EQ(harness.platform().dialogs.size(), 1u);
    const DialogRequest& question = harness.platform().dialogs.front();
    ExpectLockQuestion(question, "Êtes-vous sûr de vouloir vider cette couleur ?Tous ses contenus seront perdus. ",
                       "Vider");
    // Emptying also unlocks the colour: its lock state is 0, and the padlock shows OuvertT after
    // the restore.
    EXPECT_EQ(w.Etatcadenas[5], 0);
    EXPECT_EQ(w.nombreLignes[5], 6);
    harness.moveTo(w, 100, 100);
    harness.wait(1000);
    EXPECT_EQ(w.CouleurA[5], kFive);
    EXPECT_EQ(w.rectanglecouleur[5]->FillColor.get(), kFive);
    EXPECT_EQ(w.CanvasCadenas().Backdrop.get(), OuvertT());
    EXPECT_EQ(w.MaxHeight, 790) << "unlocked, the palette can be resized again";
}

// A press alone must not act on what an earlier drag left: its trash position or its insertion line.
TEST_F(TabDrag, ALetGoWithoutMovingLeavesTheColoursWhereTheyAre) {
    FPR& w = openAtRest(ColourThreeStore());
    // A press and release on tab 4 with no move leaves CouleurA[4] equal to CouleurO[4] and
    // RectangleCouleurArrivee at 5.
    grabTab(w, 4);
    harness.release();
    EXPECT_EQ(w.CouleurA[4], w.CouleurO[4]);
    EXPECT_EQ(w.RectangleCouleurArrivee, 5);

    harness.answer(DialogAnswer::Cancel);
    grabTab(w, 3);
    harness.moveTo(w, 200, 15);
    harness.release();
    harness.wait(1);
    grabTab(w, 3);
    harness.release();
    EXPECT_EQ(harness.platform().dialogs.size(), 1u) << "no second question";
    EXPECT_EQ(w.CouleurA[3], kThree);
    EXPECT_EQ(w.couleurencours, 3);
}

TEST_F(TabDrag, TheGhostSquareShowsAgainInTheNextDragAfterTheTrashHidIt) {
    FPR& w = openAtRest(ColourThreeStore());
    grabTab(w, 3);
    // Over the trash the ghost is hidden. Moving back to (100, 20) before the release keeps this
    // drag off the trash.
    harness.moveTo(w, 200, 15);
    EXPECT_FALSE(w.RectangleBidon().Visible);
    harness.moveTo(w, 100, 20);
    harness.release();
    grabTab(w, 2);
    EXPECT_TRUE(w.RectangleBidon().Visible);
}

} // namespace
