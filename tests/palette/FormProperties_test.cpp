/*
 * Checks the palette form's controls as CreateControls leaves them, through the FormTest fixture,
 * which lays out and creates a fresh form for each test. One PaletteTest case instead drives the
 * timers of the single shared palette. Controls are found by name: a stem plus a row number from 1
 * to 25 names each row's RectangleT, RectangleD, LabelT, CanvasT and Canvas, and numbers 1 to 6
 * name the tabs and colour canvases. Each expectation compares a property's get() with its design
 * value and reports the row or number that failed.
 */
#include "PaletteFixture.h"

#include "shell/Langues.h"

namespace {
// Builds a control name from a stem and a number, e.g. num("CanvasT", 7) gives "CanvasT7".
std::string num(const char* stem, int n) {
    return stem + std::to_string(n);
}
const Color white(255, 255, 255);
const Color black(0, 0, 0);
} // namespace

TEST_F(FormTest, StartsEveryRowWhiteAndUntitled) {
    for (int n = 1; n <= 25; ++n) {
        SCOPED_TRACE("row " + std::to_string(n));
        for (const char* stem : {"RectangleT", "RectangleD"}) {
            const auto& r = form.control<Rectangle>(num(stem, n));
            EXPECT_EQ(r.FillColor.get(), white);
            EXPECT_EQ(r.BorderWidth.get(), 0);
        }
        const auto& label = form.control<Label>(num("LabelT", n));
        EXPECT_EQ(label.Text.get(), "Sans_titre");
        EXPECT_EQ(label.TextAlign.get(), Label::AlignLeft);
        EXPECT_EQ(label.TextColor.get(), black);
        EXPECT_EQ(label.TextSize.get(), 0);
        EXPECT_FALSE(label.Italic.get());
        // Row 20's label is the only one created with AutoDeactivate off.
        EXPECT_EQ(label.AutoDeactivate.get(), n != 20);

        const auto& marker = form.control<Canvas>(num("CanvasT", n));
        // Rows 2, 3, 4 and 12 neither erase their background nor use a focus ring; every other row
        // does both.
        const bool plain = n == 2 || n == 3 || n == 4 || n == 12;
        EXPECT_EQ(marker.EraseBackground.get(), !plain);
        EXPECT_EQ(marker.UseFocusRing.get(), !plain);
    }
}

TEST_F(FormTest, GivesThePicturesTheirControlsAndSharesEachOne) {
    // If pointe1 is null the pictures were not loaded from the fixture's folder, and the backdrop
    // comparisons below would not test anything, so the test stops here.
    ASSERT_NE(pointe1(), nullptr) << "the repository's pictures were not found";
    for (int n = 1; n <= 25; ++n) {
        // Every row is compared with the result of the same accessor, so all 25 canvases must
        // share one picture.
        EXPECT_EQ(form.control<Canvas>(num("CanvasT", n)).Backdrop.get(), pointe1()) << n;
        EXPECT_EQ(form.control<Canvas>(num("Canvas", n)).Backdrop.get(), triangleBlanc2()) << n;
    }
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(form.control<Canvas>(num("CanvasC", k)).Backdrop.get(), pourcouleur());
    EXPECT_EQ(form.CanvasBidon().Backdrop.get(), pourcouleur());
    EXPECT_EQ(form.CanvasCadenas().Backdrop.get(), OuvertT());
    EXPECT_EQ(form.CanvasCorbeille().Backdrop.get(), corbeilleAT());
    EXPECT_EQ(form.CanvasminiA().Backdrop.get(), MiniB2());
    // CanvasC7 and Canvas26 lie just past the numbered ranges and are created with no backdrop.
    for (const char* bare : {"CanvasC7", "Canvas26"})
        EXPECT_EQ(form.control<Canvas>(bare).Backdrop.get(), nullptr);
}

TEST_F(FormTest, CarriesOnlyTheHelpTagsGivenAtCreation) {
    std::map<std::string, std::string> expected{
        {"RectangleT7", Langues::LHRectangleT()}, {"Rectangle1", Langues::LHRectangleCouleurenCours()},
        {"Rectangle2", Langues::LHRectangleC()},  {"CanvasCadenas", Langues::LHcanvasCadenas()},
        {"LabelAide", Langues::LHLabelAide()},
    };
    // All 25 Canvas rows carry the same help tag.
    for (int n = 1; n <= 25; ++n)
        expected[num("Canvas", n)] = Langues::LHCanvas();
    // Walks every control, so a tag on any control missing from the map fails, because such a
    // control must have an empty tag.
    for (const auto& c : form.controls()) {
        const auto wanted = expected.find(c->Name());
        EXPECT_EQ(c->HelpTag.get(), wanted == expected.end() ? "" : wanted->second) << c->Name();
    }
}

TEST_F(FormTest, DrawsTheTabsInTheirDesignColours) {
    struct Tab {
        std::uint32_t fill;
        int border;
        std::uint32_t edge;
    };
    // Entries follow Rectangle1 to Rectangle6 in order; only the first tab has a border, one pixel
    // wide with the same edge colour on both sides.
    const Tab tabs[] = {{0xE1CF29, 1, 0xFFFFFF}, {0x1EA3C4, 0, 0}, {0x5034C4, 0, 0},
                        {0x4BC466, 0, 0},        {0xC40D20, 0, 0}, {0x000000, 0, 0}};
    for (int k = 1; k <= 6; ++k) {
        const auto& tab = form.control<Rectangle>(num("Rectangle", k));
        const Tab& t = tabs[k - 1];
        EXPECT_EQ(tab.FillColor.get(), Color::fromValue(t.fill)) << k;
        EXPECT_EQ(tab.BorderWidth.get(), t.border) << k;
        EXPECT_EQ(tab.TopLeftColor.get(), Color::fromValue(t.edge)) << k;
        EXPECT_EQ(tab.BottomRightColor.get(), Color::fromValue(t.edge)) << k;
    }
    const auto& spare = form.control<Rectangle>("Rectangle7");
    EXPECT_EQ(spare.FillColor.get(), white);
    EXPECT_EQ(spare.BorderWidth.get(), 1);

    EXPECT_EQ(form.RectangleAide().FillColor.get(), Color::fromValue(0xE1CF29));
    EXPECT_EQ(form.RectangleAide().TopLeftColor.get(), white);
    EXPECT_EQ(form.RectangleBidon().BorderWidth.get(), 0);
    EXPECT_EQ(form.RectangleBidon().TopLeftColor.get(), Color::fromValue(0xFEFFFE));
    EXPECT_EQ(form.RectangleBidon().BottomRightColor.get(), Color::fromValue(0xFEFFFE));
    EXPECT_EQ(form.RectangleFond().BorderWidth.get(), 1);
    EXPECT_EQ(form.RectangleTbidon().BorderWidth.get(), 0);
}

TEST_F(FormTest, WritesTheLabelsTextsAsTheyStand) {
    const std::string label1 = "  Pour coller le contenu d' un plateau, cliquer \u00e0  l'endroit de "
                               "l'insertion puis sur le plateau."
                               "\r\r"
                               "  Pour placer un texte dans un plateau, le faire grisser sur ce plateau ou "
                               "cliquer sur \"Editer\" puis "
                               "sur le plateau.";
    EXPECT_EQ(form.Label1().Text.get(), label1);
    // The size counts bytes, so it also pins the doubled spaces, the two carriage returns and the
    // encoded accented letter that the text comparison above might not make visible.
    EXPECT_EQ(form.Label1().Text->size(), 215u);
    EXPECT_TRUE(form.Label1().Multiline.get());
    EXPECT_EQ(form.LabelAide().Text.get(), "?");
    EXPECT_EQ(form.LabelAide().TextSize.get(), 13);
    EXPECT_EQ(form.labelbidon().Text.get(), "Sans_titre");
    for (const Label* l : {&form.Label1(), &form.LabelAide(), &form.labelbidon()})
        EXPECT_EQ(l->TextAlign.get(), Label::AlignCenter) << l->Name();
}

TEST_F(FormTest, CreatesTheTimersWithTheirDesignModes) {
    // Modes of Timer1 to Timer11 in order; each of them has a period of 1000.
    const int modes[] = {2, 0, 2, 2, 0, 0, 2, 2, 2, 2, 2};
    for (int t = 1; t <= 11; ++t) {
        const auto& timer = form.control<Timer>(num("Timer", t));
        EXPECT_EQ(timer.Mode.get(), modes[t - 1]) << t;
        EXPECT_EQ(timer.Period.get(), 1000) << t;
    }
}

TEST_F(PaletteTest, BindsTheTimersToTheirOwnActions) {
    FPR& palette = FPR::instance();
    // The flag is set first so that the two actions can be told apart: Timer6 leaves it set and
    // repaints once, while Timer11 clears it.
    palette.msgencours = true;
    // The repaint count is read before the action, so the check below is relative to whatever the
    // harness had already recorded.
    const int repaints = harness.platform().record(palette).repaints;
    palette.Timer6().Action();
    EXPECT_TRUE(palette.msgencours);
    EXPECT_EQ(harness.platform().record(palette).repaints, repaints + 1);
    palette.Timer11().Action();
    EXPECT_FALSE(palette.msgencours);
}
