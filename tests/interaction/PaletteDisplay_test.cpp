/*
 * Checks what Changercouleur and the row updaters draw for a colour. The window height comes from
 * the row count, the background and tab fills from CouleurA, the row fills and line colours from
 * the tint CouleurB, and each row's label from its plate. Changercouleur does not set the labels,
 * which Actualiseraffichagegeneral or Actualiseraffichageligne refresh. It asks for its repaint
 * one step later, while Actualiseraffichagegeneral repaints at once.
 */
#include "OpenPalette.h"

namespace {

using Display = OpenPalette;

const Color white(0xFF, 0xFF, 0xFF);
const Color black(0, 0, 0);

TEST_F(Display, ChangercouleurDrawsTheCurrentColourWithItsTabsAndRows) {
    FPR& w = open(ColourThreeStore());
    const Color tint = w.CouleurB[3];

    EXPECT_EQ(w.Height, 8 * 30 + 40);
    EXPECT_EQ(w.RectangleFond().FillColor.get(), w.CouleurA[3]);
    for (int k = 1; k <= 6; ++k) {
        const Rectangle& tab = *w.rectanglecouleur[k];
        EXPECT_TRUE(tab.Visible) << k;
        EXPECT_EQ(tab.FillColor.get(), w.CouleurA[k]) << k;
        // Only the current tab, 3, gets a border.
        EXPECT_EQ(tab.BorderWidth, k == 3 ? 1 : 0) << k;
        EXPECT_FALSE(w.CanvasCouleur[k]->Visible) << k;
    }
    EXPECT_EQ(w.rectanglecouleur[3]->TopLeftColor.get(), tint);
    EXPECT_EQ(w.rectanglecouleur[3]->BottomRightColor.get(), tint);

    // All 25 rows are made visible, even those past the 8 counted; only row 4 has its own colour.
    for (int n = 1; n <= 25; ++n) {
        const Color fill = n == 4 ? RGB(0xC0, 0x10, 0x10) : tint;
        EXPECT_TRUE(w.rectangleTligne[n]->Visible) << n;
        EXPECT_TRUE(w.RectangleDligne[n]->Visible) << n;
        EXPECT_FALSE(w.canvasTligne[n]->Visible) << n;
        EXPECT_EQ(w.rectangleTligne[n]->FillColor.get(), fill) << n;
        EXPECT_EQ(w.RectangleDligne[n]->FillColor.get(), fill) << n;
        EXPECT_EQ(w.canvasligne[n]->Backdrop.get(), triangleBlanc2()) << n;
    }
    ASSERT_NE(triangleBlanc2(), nullptr);
    // Row 9 starts at the bottom edge: rows past the count lie below the window.
    EXPECT_EQ(w.rectangleTligne[9]->Top.get(), w.Height.get());
    EXPECT_EQ(w.LabelAide().TextColor.get(), tint);
    EXPECT_EQ(w.Line1().LineColor.get(), tint);
    EXPECT_EQ(w.Line2().LineColor.get(), tint);
}

TEST_F(Display, EachRowLabelShowsItsPlate) {
    FPR& w = open(ColourThreeStore());
    struct Case {
        int row;
        const char* text;
        Color colour;
        bool italic;
        int size;
    };
    // An empty plate reads "Vide" in white, and a plate with no text is italic. A single character
    // gets size 16, while other texts keep the default 0.
    const Case cases[] = {
        {1, "Vide", white, true, 0},      // empty plate
        {2, "Name", black, true, 0},      // a name without text
        {3, "a", black, false, 16},       // one character, the same in name and text
        {4, "Coloured", black, false, 0}, // own colour: only the fills change
        {5, "", black, false, 0},         // a text without a name
    };
    for (const Case& c : cases) {
        const Label& label = *w.LabelTligne[c.row];
        EXPECT_EQ(label.Text.get(), c.text) << c.row;
        EXPECT_EQ(label.TextColor.get(), c.colour) << c.row;
        EXPECT_EQ(label.Italic, c.italic) << c.row;
        EXPECT_EQ(label.TextSize, c.size) << c.row;
        EXPECT_EQ(label.TextAlign, Label::AlignCenter) << c.row;
    }
}

TEST_F(Display, ARowShowsTheLineBreaksOfANameAsSpacesAndKeepsTheName) {
    FPR& w = open(ColourThreeStore());
    // contenu(3, 2) gives the record for colour 3, row 2, which is the record that row's label
    // reads from.
    const int i = w.contenu(3, 2);
    w.nom[i] = "Dear Sir,\rYours";
    w.Actualiseraffichageligne(2);
    EXPECT_EQ(w.LabelTligne[2]->Text.get(), "Dear Sir, Yours");
    EXPECT_EQ(w.nom[i], "Dear Sir,\rYours");
}

TEST_F(Display, ChangercouleurAloneLeavesTheLabelsOfThePreviousColour) {
    FPR& w = open(ColourThreeStore());
    w.couleurencours = 1; // the first-start samples
    w.Changercouleur();
    EXPECT_EQ(w.LabelTligne[3]->Text.get(), "a");
    EXPECT_EQ(w.RectangleFond().FillColor.get(), w.CouleurA[1]);

    // Counting erasing repaints before and after shows that the general update repaints within the
    // call, unlike Changercouleur's deferred repaint.
    const int repaints = harness.platform().record(w).erasingRepaints;
    w.Actualiseraffichagegeneral();
    EXPECT_EQ(harness.platform().record(w).erasingRepaints, repaints + 1) << "repainted at once";
    // Colour 1's first-start plates replace colour 3's: row 1's name appears and row 3 is empty.
    EXPECT_EQ(w.LabelTligne[1]->Text.get(), "Edition du plateau");
    EXPECT_EQ(w.LabelTligne[3]->Text.get(), "Vide");
}

TEST_F(Display, TheProgramsHeightIgnoresTheLimitsOfALockedColour) {
    FPR& w = open(ColourThreeStore());
    w.couleurencours = 3;
    w.Etatcadenas[3] = 1;
    w.Changercouleur();
    EXPECT_EQ(w.MinHeight, 280);
    EXPECT_EQ(w.MaxHeight, 280);

    // Colour 5 is locked with 3 rows, so 3*30+40 = 130. Both limits close on it, whatever limits
    // colour 3 had set.
    w.couleurencours = 5; // locked, 3 rows
    w.Changercouleur();
    harness.wait(1);
    EXPECT_EQ(w.Height, 130);
    EXPECT_EQ(w.MinHeight, 130);
    EXPECT_EQ(w.MaxHeight, 130);
    EXPECT_EQ(w.nombreLignes[5], 3);

    w.couleurencours = 1; // open, 6 rows
    w.Changercouleur();
    harness.wait(1);
    // Colour 1 is open with 6 rows, so 6*30+40 = 220, and the limits are back to 130 to 790.
    EXPECT_EQ(w.Height, 220);
    EXPECT_EQ(w.MinHeight, 130);
    EXPECT_EQ(w.MaxHeight, 790);
}

TEST_F(Display, ARepaintFollowsOneStepAfterChangercouleur) {
    FPR& w = open(ColourThreeStore());
    harness.wait(1);
    const int repaints = harness.platform().record(w).erasingRepaints;
    w.Changercouleur();
    // No repaint happens within the call itself.
    EXPECT_EQ(harness.platform().record(w).erasingRepaints, repaints);
    harness.wait(1);
    EXPECT_EQ(harness.platform().record(w).erasingRepaints, repaints + 1);
}

} // namespace
