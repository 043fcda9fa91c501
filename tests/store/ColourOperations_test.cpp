/*
 * Checks what a press on one of the palette's colour tabs does: selecting another tab, opening the
 * colour picker on the current tab, asking first when the colour is locked, and doing nothing
 * while a plate or colour is busy or the palette is insensitive. Each test opens the three-colour
 * sample store through openAtRest. Tab 3 is then current and the scripts list is empty, so every
 * script and colour request checked afterwards comes from the press.
 */
#include "interaction/OpenPalette.h"
#include "store/LightTint.h"
#include "support/Questions.h"

namespace {

class TabPress : public OpenPalette {
  protected:
    // One millisecond passes before the recorded scripts are cleared, so later checks see only the
    // scripts that the press causes.
    FPR& openAtRest() {
        FPR& w = open(ColourThreeStore());
        harness.wait(1);
        harness.platform().scripts.clear();
        return w;
    }
};

// kThree is tab 3's colour in the store, the colour the picker is expected to start from.
const Color kThree = RGB(0x30, 0x60, 0x90);
const Color kPicked = RGB(0x80, 0x20, 0x40);

TEST_F(TabPress, AnotherTabSelectsItsColourQuietly) {
    FPR& w = openAtRest();
    // Hovering lasts 1500 ms, short of the 2000 ms hover delay, before the press.
    harness.moveOnto(*w.rectanglecouleur[5]);
    harness.wait(1500);
    harness.clickOn(*w.rectanglecouleur[5]);
    EXPECT_EQ(w.couleurencours, 5);
    // The height for tab 5 works out to 3 * 30 + 40 = 130.
    EXPECT_EQ(w.Height, 3 * 30 + 40);
    EXPECT_EQ(w.RectangleFond().FillColor.get(), RGB(0x10, 0x20, 0x30));
    EXPECT_EQ(w.LabelTligne[1]->Text.get(), "Vide");
    EXPECT_EQ(w.etatedition, FPR::Idle);
    EXPECT_TRUE(harness.platform().scripts.empty()) << "neither brought forward nor hidden";
    EXPECT_TRUE(harness.platform().colorRequests.empty());

    // The hover delay on the pressed tab starts again.
    harness.wait(1999);
    EXPECT_EQ(w.etatedition, FPR::Idle);
    harness.wait(1);
    EXPECT_EQ(w.etatedition, FPR::ColourHandReady);
}

TEST_F(TabPress, TheCurrentTabOpensThePickerAndTheNewColourTintsThePalette) {
    FPR& w = openAtRest();
    bool markedAndFlagged = false;
    // The answer callback runs while the picker is up. It records whether tab 3's mark is shown,
    // the question flag is set and the palette is insensitive at that moment.
    harness.platform().colorAnswers.push_back([&](const HeadlessPlatform::ColorRequest&) {
        markedAndFlagged = w.CanvasCouleur[3]->Visible && w.msgencours && !w.FprSensible;
        return std::optional<Color>(kPicked);
    });
    harness.clickOn(*w.rectanglecouleur[3]);
    ASSERT_EQ(harness.platform().colorRequests.size(), 1u);
    EXPECT_EQ(harness.platform().colorRequests.front().prompt, "Select a Color");
    EXPECT_EQ(harness.platform().colorRequests.front().initial, kThree);
    EXPECT_TRUE(markedAndFlagged);
    EXPECT_EQ(w.CouleurA[3], kPicked);
    EXPECT_EQ(w.CouleurB[3], LightTint(kPicked));
    EXPECT_EQ(w.rectanglecouleur[3]->FillColor.get(), kPicked);
    EXPECT_EQ(w.RectangleFond().FillColor.get(), kPicked);
    // The light tint of the picked colour goes to the rows and the help label, and the full colour
    // goes to the tab and the background.
    EXPECT_EQ(w.rectangleTligne[1]->FillColor.get(), LightTint(kPicked));
    EXPECT_EQ(w.LabelAide().TextColor.get(), LightTint(kPicked));
    EXPECT_FALSE(w.CanvasCouleur[3]->Visible);
    EXPECT_FALSE(w.msgencours) << "cleared as soon as the picker returns";
    EXPECT_EQ(w.etatedition, FPR::Idle);
    // Picking brings the program forward with 168 and then hides it with 170.
    ASSERT_EQ(harness.platform().scripts.size(), 2u);
    EXPECT_EQ(ScriptText(harness.platform().scripts[0]), "168 Quillobanks");
    EXPECT_EQ(ScriptText(harness.platform().scripts[1]), "170");
    // The palette becomes sensitive again only one millisecond after the picker returns.
    EXPECT_FALSE(w.FprSensible);
    harness.wait(1);
    EXPECT_TRUE(w.FprSensible);

    // A nullopt answer stands for a cancelled picker.
    harness.pickColor(std::nullopt);
    harness.clickOn(*w.rectanglecouleur[3]);
    EXPECT_EQ(w.CouleurA[3], kPicked) << "a cancelled picker keeps the colour";
}

TEST_F(TabPress, ALockedColourAsksBeforeThePicker) {
    FPR& w = openAtRest();
    // The first press only selects tab 5; the second, made on the current tab, asks the lock
    // question, whose Cancel answer was queued before it.
    harness.clickOn(*w.rectanglecouleur[5]);
    harness.answer(DialogAnswer::Cancel);
    harness.clickOn(*w.rectanglecouleur[5]);
    ASSERT_EQ(harness.platform().dialogs.size(), 1u);
    const DialogRequest& question = harness.platform().dialogs.front();
    ExpectLockQuestion(question, "Êtes-vous sûr de vouloir modifier cette couleur ?", "Modifier");
    EXPECT_TRUE(harness.platform().colorRequests.empty());
    EXPECT_EQ(w.CouleurA[5], RGB(0x10, 0x20, 0x30));
    EXPECT_FALSE(w.CanvasCouleur[5]->Visible);
    // The question flag stays set after the cancel and clears one millisecond later.
    EXPECT_TRUE(w.msgencours);
    harness.wait(1);
    EXPECT_FALSE(w.msgencours);
    EXPECT_TRUE(w.FprSensible);

    harness.answer(DialogAnswer::Action);
    harness.pickColor(kPicked);
    harness.clickOn(*w.rectanglecouleur[5]);
    EXPECT_EQ(w.CouleurA[5], kPicked);
    EXPECT_EQ(w.Etatcadenas[5], 1);
}

TEST_F(TabPress, NothingHappensWhileAPlateIsArmedOrDraggedOrThePaletteIsInsensitive) {
    struct Case {
        int state;
        bool sensitive;
    };
    const Case cases[] = {{FPR::PlateHandReady, true}, {FPR::PlateMoving, true},
                          {FPR::ColourMoving, true},   {FPR::PlateCopying, true},
                          {FPR::Idle, false},          {FPR::ColourHandReady, false}};
    FPR& w = openAtRest();
    for (const Case& c : cases) {
        // States are forced directly, and ClicksurRectangleCouleur is called for tab 3, which is
        // current, and for tab 4, which is another tab.
        w.etatedition = c.state;
        w.FprSensible = c.sensitive;
        for (int tab : {3, 4})
            w.ClicksurRectangleCouleur(tab);
        // Neither press changes the current colour or the state, and the bin canvas stays hidden.
        EXPECT_EQ(w.couleurencours, 3) << c.state;
        EXPECT_EQ(w.etatedition, c.state);
        EXPECT_FALSE(w.CanvasCorbeille().Visible);
    }
    EXPECT_TRUE(harness.platform().colorRequests.empty());
}

} // namespace
