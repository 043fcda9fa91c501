/*
 * Checks the padlock that fixes a colour's height, and the two ways of making the palette
 * insensitive. Locking closes MinHeight and MaxHeight on the current height, and unlocking
 * restores the 130 to 790 range. The padlock's picture follows both the lock and whether the
 * pointer is over it. DesensibiliserFPR also greys and disables the tabs, while
 * DesensibiliserFPRlight keeps their look. ResensibiliserFPR, called directly or one step later
 * from Timer7, brings back the limits the lock calls for.
 */
#include "OpenPalette.h"

namespace {

using Padlock = OpenPalette;

TEST_F(Padlock, PressesLockAndUnlockTheColourAndItsHeight) {
    FPR& w = open(ColourThreeStore());
    harness.wait(1);
    ASSERT_NE(FermeB(), nullptr);

    // FermeB is the locked picture with the pointer on the padlock; both limits close on 280, the
    // height of 8 rows.
    harness.clickOn(w.CanvasCadenas());
    EXPECT_EQ(w.Etatcadenas[3], 1);
    EXPECT_EQ(w.CanvasCadenas().Backdrop.get(), FermeB());
    EXPECT_EQ(w.MinHeight, 280);
    EXPECT_EQ(w.MaxHeight, 280);
    // A request for 500 is held at 280 by the limits, and the row count stays 8.
    harness.resize(w, 220, 500);
    harness.wait(1);
    EXPECT_EQ(w.Height, 280) << "the user cannot resize a locked colour";
    EXPECT_EQ(w.nombreLignes[3], 8);

    harness.clickOn(w.CanvasCadenas());
    EXPECT_EQ(w.Etatcadenas[3], 0);
    EXPECT_EQ(w.CanvasCadenas().Backdrop.get(), OuvertB());
    EXPECT_EQ(w.MinHeight, 130);
    EXPECT_EQ(w.MaxHeight, 790);
    // Moving off the padlock switches its picture from OuvertB to OuvertT.
    harness.moveTo(w, 100, 100);
    EXPECT_EQ(w.CanvasCadenas().Backdrop.get(), OuvertT());

    harness.resize(w, 220, 500);
    harness.wait(1);
    // Unlocked, 500 snaps down to 490: 15 rows of 30 plus 40.
    EXPECT_EQ(w.Height, 490);
}

TEST_F(Padlock, ShowingALockedColourPicksThePictureFromWhereThePointerIs) {
    struct Case {
        int x, y;
        bool onPadlock;
    };
    // By these cases the padlock covers x 195 to 215 and y 0 to 17 of the window; the points just
    // outside on each side get FermeT.
    const Case cases[] = {{205, 9, true},   {195, 0, true},  {215, 17, true},
                          {197, 18, false}, {216, 5, false}, {194, 5, false}};
    FPR& w = open(ColourThreeStore());
    w.Etatcadenas[3] = 1;
    for (const Case& c : cases) {
        // The pointer is placed without a move event, so only Changercouleur's own reading of the
        // position picks the picture.
        harness.platform().pointer = {w.Left + c.x, w.Top + c.y};
        w.Changercouleur();
        EXPECT_EQ(w.CanvasCadenas().Backdrop.get(), c.onPadlock ? FermeB() : FermeT()) << c.x << "," << c.y;
    }
}

TEST_F(Padlock, FullDisablingGreysTabsAndPadlockUntilReenabled) {
    FPR& w = open(ColourThreeStore());
    w.DesensibiliserFPR();

    EXPECT_FALSE(w.FprSensible);
    for (int k = 1; k <= 6; ++k) {
        EXPECT_FALSE(w.rectanglecouleur[k]->Enabled) << k;
        EXPECT_EQ(w.rectanglecouleur[k]->FillColor.get(), RGB(150, 150, 150)) << k;
        EXPECT_EQ(w.rectanglecouleur[k]->BorderWidth, 0) << k;
    }
    // All 25 rows are disabled, not only the 8 shown.
    for (int n = 1; n <= 25; ++n) {
        EXPECT_FALSE(w.rectangleTligne[n]->Enabled) << n;
        EXPECT_FALSE(w.canvasligne[n]->Enabled) << n;
    }
    EXPECT_FALSE(w.LabelAide().Enabled);
    EXPECT_TRUE(w.CanvasminiA().Enabled);
    EXPECT_EQ(w.CanvasCadenas().Backdrop.get(), OuvertG());
    harness.moveOnto(w.CanvasCadenas());
    EXPECT_EQ(w.CanvasCadenas().Backdrop.get(), OuvertG()) << "a disabled padlock ignores the pointer";
    harness.moveTo(w, 100, 100);
    EXPECT_EQ(w.CanvasCadenas().Backdrop.get(), OuvertG());
    EXPECT_EQ(w.MinHeight, 280);
    EXPECT_EQ(w.MaxHeight, 280);

    w.ResensibiliserFPR();
    EXPECT_TRUE(w.FprSensible);
    for (int k = 1; k <= 6; ++k) {
        EXPECT_TRUE(w.rectanglecouleur[k]->Enabled) << k;
        // Re-enabling does not repaint the tabs: the grey fill stays until a later redraw.
        EXPECT_EQ(w.rectanglecouleur[k]->FillColor.get(), RGB(150, 150, 150)) << "grey until redrawn";
    }
    EXPECT_TRUE(w.rectangleTligne[7]->Enabled);
    EXPECT_TRUE(w.LabelAide().Enabled);
    EXPECT_EQ(w.CanvasCadenas().Backdrop.get(), OuvertT());
    EXPECT_EQ(w.MinHeight, 130);
    EXPECT_EQ(w.MaxHeight, 790);
    harness.moveOnto(w.CanvasCadenas());
    EXPECT_EQ(w.CanvasCadenas().Backdrop.get(), OuvertB());
}

TEST_F(Padlock, LightDisablingLeavesTabsAndPadlockFaceButStopsThePadlockAndHideButton) {
    FPR& w = open(ColourThreeStore());
    w.Etatcadenas[3] = 1;
    w.Changercouleur();
    w.DesensibiliserFPRlight();

    EXPECT_FALSE(w.FprSensible);
    EXPECT_TRUE(w.rectanglecouleur[2]->Enabled);
    // Light disabling keeps each tab's colour and the current tab's border.
    EXPECT_EQ(w.rectanglecouleur[2]->FillColor.get(), w.CouleurA[2]);
    EXPECT_EQ(w.rectanglecouleur[3]->BorderWidth, 1);
    EXPECT_TRUE(w.LabelAide().Enabled);
    EXPECT_FALSE(w.rectangleTligne[1]->Enabled);
    EXPECT_FALSE(w.canvasligne[1]->Enabled);
    EXPECT_FALSE(w.CanvasCadenas().Enabled);
    EXPECT_FALSE(w.CanvasminiA().Enabled);
    EXPECT_EQ(w.CanvasCadenas().Backdrop.get(), FermeT());
    harness.clickOn(w.CanvasCadenas());
    EXPECT_EQ(w.Etatcadenas[3], 1) << "a disabled padlock takes no press";
    EXPECT_EQ(w.CanvasCadenas().Backdrop.get(), FermeT());

    // Re-enabling a locked colour keeps its height fixed.
    w.ResensibiliserFPR();
    // The lock set before light disabling is kept: the picture stays FermeT and the height stays
    // fixed at 280.
    EXPECT_EQ(w.CanvasCadenas().Backdrop.get(), FermeT());
    EXPECT_EQ(w.MinHeight, 280);
    EXPECT_EQ(w.MaxHeight, 280);
    EXPECT_TRUE(w.CanvasminiA().Enabled);
    EXPECT_EQ(w.CanvasminiA().Backdrop.get(), MiniB2());
}

TEST_F(Padlock, TheDeferredReenableComesOneStepAfterTheHandler) {
    FPR& w = open(ColourThreeStore());
    w.DesensibiliserFPRlight();
    // Timer7 is armed by hand as a single shot after one step; its firing alone must restore
    // sensitivity.
    w.Timer7().Period = 1;
    w.Timer7().Mode = Timer::ModeSingle;
    w.Timer7().Reset();
    EXPECT_FALSE(w.FprSensible);
    harness.wait(1);
    EXPECT_TRUE(w.FprSensible);
    EXPECT_TRUE(w.rectangleTligne[1]->Enabled);
}

} // namespace
