/*
 * Checks what the palette does when the program becomes the active application again, after SetUp
 * has left it inactive with EtatHT at 1. A table places the pointer inside the palette, on each
 * edge, or one pixel past it, and expects EtatHT 2 only outside. Other tests cover showing a
 * hidden palette and running the hide script 750 ms later, bringing the editor back along with the
 * palette, and closing the About window when the program is left.
 */
#include "ShellProgram.h"

#include "editor/FEdition.h"
#include "shell/Fapropos.h"

namespace {

// Started with the Welcome window not shown, active, then left for another application: the
// palette is on screen at a known place with the help tags off.
class Activation : public ShellProgram {
  protected:
    // The final activate and deactivate pair must leave EtatHT at 1, the starting state every case
    // below compares against.
    void SetUp() override {
        start([](FPR& loaded) { loaded.NePas = true; });
        h().wait(1000);
        palette().Left = 100;
        palette().Top = 50;
        h().activateApp();
        h().deactivateApp();
        ASSERT_EQ(palette().EtatHT, 1);
    }
    // Only sets the platform's recorded pointer; it is read at the next activation.
    void pointerAt(int x, int y) { h().platform().pointer = {x, y}; }
};

struct PointerCase {
    const char* where;
    int dx, dy; // from the palette's top left corner; width and height added when marked
    // When set, fromRight adds Width to x and fromBottom adds Height to y, before dx and dy are
    // added.
    bool fromRight, fromBottom;
    bool tagsOn;
};
void PrintTo(const PointerCase& c, std::ostream* os) {
    *os << c.where;
}

class ActivationPointer : public Activation, public testing::WithParamInterface<PointerCase> {};

TEST_P(ActivationPointer, SwitchesTheHelpTagsOnOnlyOutsideThePalette) {
    const auto& c = GetParam();
    // With Left 100, a Width of 200, fromRight and dx 1, x is 301, one past the right edge, and
    // the tags must come on. With dx 0, x is 300, which counts as inside.
    const int x = palette().Left + (c.fromRight ? palette().Width.get() : 0) + c.dx;
    const int y = palette().Top + (c.fromBottom ? palette().Height.get() : 0) + c.dy;
    pointerAt(x, y);
    h().activateApp();
    EXPECT_EQ(palette().EtatHT, c.tagsOn ? 2 : 1) << c.where;
}

// Edges are inclusive: a point on any edge, including the bottom right corner at Left+Width and
// Top+Height, leaves the tags off.
INSTANTIATE_TEST_SUITE_P(Edges, ActivationPointer,
                         testing::Values(PointerCase{"inside", 10, 10, false, false, false},
                                         PointerCase{"on the left edge", 0, 10, false, false, false},
                                         PointerCase{"one left of it", -1, 10, false, false, true},
                                         PointerCase{"on the top edge", 10, 0, false, false, false},
                                         PointerCase{"one above it", 10, -1, false, false, true},
                                         PointerCase{"on the right edge", 0, 0, true, false, false},
                                         PointerCase{"one right of it", 1, 0, true, false, true},
                                         PointerCase{"on the bottom edge", 0, 0, false, true, false},
                                         PointerCase{"one below it", 0, 1, false, true, true},
                                         PointerCase{"on the bottom right corner", 0, 0, true, true, false}));

TEST_F(Activation, ShowsAHiddenPaletteAndHidesTheProgramAgain750MsLater) {
    palette().MasquerFenetres();
    // Script runs and repaints are counted before activation, so only what activation adds is
    // checked.
    const int hidesBefore = scriptRuns(MasquerScript);
    const int paletteRepaints = h().platform().record(palette()).repaints;
    const int welcomeRepaints = h().platform().record(welcome()).repaints;

    h().activateApp();
    EXPECT_TRUE(palette().Visible.get());
    EXPECT_FALSE(FEdition::ifOpen() && FEdition::ifOpen()->Visible.get());
    EXPECT_EQ(palette().EtatHT, 1);
    EXPECT_GT(h().platform().record(palette()).repaints, paletteRepaints);
    EXPECT_GT(h().platform().record(welcome()).repaints, welcomeRepaints);

    // Waiting 749 ms and then 1 ms more pins the hide script to exactly 750 ms after activation.
    h().wait(749);
    EXPECT_EQ(scriptRuns(MasquerScript), hidesBefore);
    h().wait(1);
    EXPECT_EQ(scriptRuns(MasquerScript), hidesBefore + 1);
}

TEST_F(Activation, BringsTheEditorBackWithThePaletteWhenItWasUp) {
    FEdition::instance().Visible = true;
    palette().MasquerFenetres();
    // MasquerFenetres records in FeditionAffichee that the editor was up before hiding it. That
    // flag is what brings the editor back with EtatHT 2.
    ASSERT_TRUE(palette().FeditionAffichee);
    ASSERT_FALSE(FEdition::instance().Visible.get());
    const int hidesBefore = scriptRuns(MasquerScript);

    h().activateApp();
    EXPECT_TRUE(palette().Visible.get());
    EXPECT_TRUE(FEdition::instance().Visible.get());
    EXPECT_EQ(palette().EtatHT, 2);
    // Waiting 2000 ms, well past 750, shows that no hide is scheduled when the editor comes back.
    h().wait(2000);
    EXPECT_EQ(scriptRuns(MasquerScript), hidesBefore) << "no hide timer while the editor is up";
}

TEST_F(Activation, LeavingTheProgramClosesTheAboutWindowAndCreatesNone) {
    h().activateApp();
    ASSERT_TRUE(app->MenuAPropos_Action(0));
    ASSERT_NE(Fapropos::ifOpen(), nullptr);
    h().deactivateApp();
    // Leaving the program closes the About window and puts EtatHT back to 1. The second activate
    // and deactivate pair must not create a new window.
    EXPECT_EQ(Fapropos::ifOpen(), nullptr);
    EXPECT_EQ(palette().EtatHT, 1);

    h().activateApp();
    h().deactivateApp();
    EXPECT_EQ(Fapropos::ifOpen(), nullptr);
}

} // namespace
