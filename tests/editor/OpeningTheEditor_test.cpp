/*
 * Checks what pressing a palette row's edit button does. The editor opens beside the palette,
 * filled from that row's plate, and the palette is locked down to its edit buttons. Later edit
 * presses either commit and close (same row) or commit and switch (another row). Placement,
 * placeholders, the standard square and the help-tag state EtatHT are checked along the way, and
 * so is the rule that edit buttons wait while a question or picker is up. Each test starts with
 * the palette at (100, 300) unless a case moves it.
 */
#include "EditorOnPalette.h"
#include "framework/Runtime.h"

#include <vector>

namespace {

using OpeningTheEditor = EditorOnPalette;

TEST_F(OpeningTheEditor, TheEditButtonShowsThePlateBesideThePalette) {
    FPR& w = openPalette();
    // Row 4 is the fixture's plate with a name, a text and its own colour, so every field and the
    // standard square are filled.
    FEdition& ed = edit(w, 4);

    EXPECT_TRUE(ed.Visible);
    // With the palette at Left 100 the editor opens at 340, 280, which is 20 above the palette's
    // Top of 300.
    EXPECT_EQ(ed.Left, 340);
    EXPECT_EQ(ed.Top, 280);
    EXPECT_EQ(ed.TextArea1().Text.get(), "Coloured");
    EXPECT_EQ(ed.TextArea1().BackColor.get(), kOwnColour);
    // The standard square shows the palette tint it would return to, and RectangleFond moves from
    // its built Left of 464 to -2, into view.
    EXPECT_TRUE(ed.Rectangle1().Visible);
    EXPECT_EQ(ed.Rectangle1().FillColor.get(), w.CouleurB[3]);
    EXPECT_EQ(ed.TextArea0().Text.get(), "text");
    EXPECT_FALSE(ed.Labelnom().Visible);
    EXPECT_FALSE(ed.LabelContenu().Visible);
    EXPECT_EQ(ed.LabelContenu().TextColor.get(), w.CouleurB[3]);
    EXPECT_EQ(ed.RectangleFond().FillColor.get(), RGB(0x30, 0x60, 0x90));
    EXPECT_EQ(ed.RectangleFond().Left, -2);

    // Opening records the row, marks it with canvasTligne, runs a first script starting with 168
    // and sets EtatHT to 2, all without counting as an edit.
    EXPECT_EQ(w.LigneFenetreEdition, 4);
    EXPECT_FALSE(w.changementfenetreedition) << "filling the fields is no edit";
    EXPECT_FALSE(ed.autorisation);
    EXPECT_TRUE(w.canvasTligne[4]->Visible) << "the edited row is marked";
    EXPECT_EQ(ScriptText(harness.platform().scripts.front()), "168 Quillobanks");
    EXPECT_EQ(w.EtatHT, 2);
    EXPECT_FALSE(ed.TextArea1().HelpTag.get().empty());
}

TEST_F(OpeningTheEditor, WhileItIsOpenOnlyTheEditButtonsAnswer) {
    FPR& w = openPalette();
    edit(w, 3);

    // While the editor is open the palette is insensitive. Every colour and row rectangle, the
    // padlock canvas and the help label are disabled, while the canvasligne edit buttons stay
    // enabled.
    EXPECT_FALSE(w.FprSensible);
    for (int k = 1; k <= PlateStore::kColours; ++k)
        EXPECT_FALSE(w.rectanglecouleur[k]->Enabled) << k;
    for (int n = 1; n <= PlateStore::kRows; ++n) {
        EXPECT_FALSE(w.rectangleTligne[n]->Enabled) << n;
        EXPECT_TRUE(w.canvasligne[n]->Enabled) << n;
    }
    EXPECT_FALSE(w.CanvasCadenas().Enabled);
    EXPECT_FALSE(w.LabelAide().Enabled);

    // A click on a disabled row rectangle does nothing, so the clipboard stays unset.
    harness.clickOn(*w.rectangleTligne[3]);
    EXPECT_EQ(harness.platform().clipboard, std::nullopt) << "no paste";
}

TEST_F(OpeningTheEditor, ItOpensOnTheSideOfThePaletteWithRoomLeft) {
    struct Case {
        int paletteLeft, editorLeft;
    };
    // At palette Left 100 the editor opens at 340, and at 700 it opens at 280. Top is 280 in both
    // cases.
    const Case cases[] = {{100, 340}, {700, 280}};
    for (const Case& c : cases) {
        FPR& w = openPalette(false, c.paletteLeft);
        FEdition& ed = edit(w, 1);
        EXPECT_EQ(ed.Left, c.editorLeft) << c.paletteLeft;
        EXPECT_EQ(ed.Top, 280);
        Runtime::instance().destroyWindows();
    }
}

TEST_F(OpeningTheEditor, APlacedEditorStaysWhereItIsWhenItSwitchesRows) {
    FPR& w = openPalette();
    FEdition& ed = edit(w, 1);
    // The editor is moved and then the palette moves. A switch to row 2 leaves the editor at Left
    // 10 instead of placing it again.
    ed.Left = 10;
    w.Left = 700;
    pressEdit(w, 2);
    EXPECT_EQ(w.LigneFenetreEdition, 2);
    EXPECT_EQ(ed.Left, 10);
}

TEST_F(OpeningTheEditor, PlaceholdersAndTheStandardSquareFollowThePlate) {
    struct Case {
        int row;
        bool nameHint, textHint;
    };
    // Row 1 is empty and shows both placeholders. Row 2 has a name only and shows the text
    // placeholder, and row 5 has a text only and shows the name placeholder. None has its own
    // colour, so the square is hidden and the name field takes the tint.
    const Case cases[] = {{1, true, true}, {2, false, true}, {5, true, false}};
    FPR& w = openPalette();
    for (const Case& c : cases) {
        FEdition& ed = edit(w, c.row);
        EXPECT_EQ(ed.Labelnom().Visible.get(), c.nameHint) << c.row;
        EXPECT_EQ(ed.LabelContenu().Visible.get(), c.textHint) << c.row;
        EXPECT_FALSE(ed.Rectangle1().Visible) << c.row;
        EXPECT_EQ(ed.TextArea1().BackColor.get(), w.CouleurB[3]) << c.row;
        // The escape byte closes the editor, so each case opens it fresh.
        harness.type(ed, "\x1b");
    }
}

TEST_F(OpeningTheEditor, HelpTagsThatWereOnAlreadyAreRemembered) {
    FPR& w = openPalette();
    harness.doubleClick(w, 215, 100); // the palette's background turns the tags on
    ASSERT_EQ(w.EtatHT, 2);
    // Called directly: the same press also reaches the palette, whose own press handling turns the
    // tags on again over an open editor and so stores 2.
    w.ligneencours = 1;
    w.Clicksurcanevas();
    FEdition& ed = FEdition::instance();
    ASSERT_TRUE(ed.Visible);
    // The value 3 marks that the tags were on when the editor opened.
    EXPECT_EQ(w.EtatHT, 3);
    harness.type(ed, "\x1b");
    EXPECT_EQ(w.EtatHT, 1) << "closing the editor turns them off";
}

TEST_F(OpeningTheEditor, TheSameEditButtonCommitsAndCloses) {
    FPR& w = openPalette();
    FEdition& ed = edit(w, 2);
    ed.TextArea1().Text = "Nouveau";

    // A second press on the open row's edit button commits the name, re-enables the palette, runs
    // script 170 and closes the editor. Opening the row again shows the committed name.
    pressEdit(w, 2);
    EXPECT_EQ(FEdition::ifOpen(), nullptr);
    EXPECT_EQ(w.nom[kRecord + 2], "Nouveau");
    EXPECT_EQ(w.LabelTligne[2]->Text.get(), "Nouveau");
    EXPECT_TRUE(w.FprSensible);
    EXPECT_TRUE(ran(170));

    FEdition& again = edit(w, 2);
    EXPECT_TRUE(again.Visible);
    EXPECT_EQ(again.TextArea1().Text.get(), "Nouveau");
}

TEST_F(OpeningTheEditor, AnotherRowsEditButtonCommitsTheFirstAndSwitches) {
    FPR& w = openPalette();
    FEdition& ed = edit(w, 2);
    // autorisation is forced on to show that switching plates resets it.
    ed.autorisation = true;
    ed.TextArea1().Text = "Nouveau";

    // Pressing row 5 commits row 2's name and moves the edit mark from row 2 to row 5. It refills
    // the same editor with row 5's plate, with the change flag cleared and the palette still
    // disabled.
    pressEdit(w, 5);
    ASSERT_EQ(FEdition::ifOpen(), &ed);
    EXPECT_TRUE(ed.Visible);
    EXPECT_EQ(w.nom[kRecord + 2], "Nouveau");
    EXPECT_EQ(w.LabelTligne[2]->Text.get(), "Nouveau");
    EXPECT_FALSE(w.canvasTligne[2]->Visible);
    EXPECT_TRUE(w.canvasTligne[5]->Visible);

    EXPECT_EQ(w.LigneFenetreEdition, 5);
    EXPECT_EQ(ed.TextArea1().Text.get(), "");
    EXPECT_EQ(ed.TextArea0().Text.get(), "only text");
    EXPECT_TRUE(ed.Labelnom().Visible);
    EXPECT_FALSE(ed.LabelContenu().Visible);
    EXPECT_FALSE(w.changementfenetreedition);
    EXPECT_FALSE(ed.autorisation) << "a locked colour asks again for the new plate";
    EXPECT_FALSE(w.FprSensible);
    EXPECT_EQ(w.nom[kRecord + 5], "") << "the second plate is only shown";
}

// Without an edit nothing is written back: a plate changed meanwhile keeps its change.
TEST_F(OpeningTheEditor, SwitchingWithoutAnEditWritesNothing) {
    FPR& w = openPalette();
    edit(w, 2);
    w.nom[kRecord + 2] = "Behind";
    pressEdit(w, 5);
    EXPECT_EQ(w.nom[kRecord + 2], "Behind");
}

TEST_F(OpeningTheEditor, EditButtonsWaitWhileAQuestionIsUp) {
    FPR& w = openPalette();
    FEdition& ed = edit(w, 2);
    ed.TextArea1().Text = "Nouveau";
    harness.pickColor(std::nullopt);
    press(ed.Canvas1()); // the picker's flag stays up until the next step

    ASSERT_TRUE(w.msgencours);
    // Rows 5 and 2 are pressed while msgencours is up. Neither switches nor commits, so the editor
    // stays on row 2 and the store keeps "Name".
    for (int row : {5, 2}) {
        pressEdit(w, row);
        EXPECT_EQ(FEdition::ifOpen(), &ed) << row;
        EXPECT_EQ(w.LigneFenetreEdition, 2) << row;
        EXPECT_EQ(w.nom[kRecord + 2], "Name") << row;
    }
    // After one step msgencours is down, and the same press on row 2 commits "Nouveau" and closes
    // the editor.
    harness.wait(1);
    pressEdit(w, 2);
    EXPECT_EQ(FEdition::ifOpen(), nullptr);
    EXPECT_EQ(w.nom[kRecord + 2], "Nouveau");
}

} // namespace
