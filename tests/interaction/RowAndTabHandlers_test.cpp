/*
 * Checks the palette's row and tab handlers on colour 3. Presses on a plate body or an edit button
 * record their row in ligneencours, while tab presses set couleurencours to the tab's number. Text
 * dragged onto a plate is refused while the editor shows or the body is disabled. An accepted drop
 * only records Textdrope and lignedropee and arms the single-shot Timer5.
 */
#include "OpenPalette.h"

#include "editor/FEdition.h"

namespace {

class RowAndTabHandlers : public OpenPalette {
  protected:
    // Waits one turn so the palette's opening steps are done before a test acts.
    FPR& openPalette() {
        FPR& w = open(ColourThreeStore());
        harness.wait(1);
        return w;
    }
    // The middle of row n's label, which lies on top of the plate body.
    static Point onRow(int n) { return {95, 40 + 30 * (n - 1)}; }
    // Returns whether the palette took the drop.
    bool dropOnRow(FPR& w, int n, std::optional<std::string> text) {
        const Point p = onRow(n);
        return harness.dropText(w, p.x, p.y, std::move(text));
    }
};

TEST_F(RowAndTabHandlers, PlateBodiesAndEditButtonsShareTheRowOfTheLastPress) {
    FPR& w = openPalette();
    // A question is up: the tab has nothing else to do.
    w.msgencours = true;
    w.FprSensible = false;
    harness.pressOn(*w.rectangleTligne[4]);
    EXPECT_EQ(w.ligneencours, 4);
    harness.pressOn(*w.rectanglecouleur[2]);
    EXPECT_EQ(w.ligneencours, 4) << "a tab press leaves the row alone";
    harness.pressOn(*w.canvasligne[7]);
    EXPECT_EQ(w.ligneencours, 7);
    harness.moveOnto(*w.rectangleTligne[3]);
    EXPECT_EQ(w.ligneencours, 7) << "entering a plate records nothing";
}

TEST_F(RowAndTabHandlers, APressOnATabPassesItsOwnNumber) {
    FPR& w = openPalette();
    for (int k : {5, 1, 6, 3}) {
        harness.clickOn(*w.rectanglecouleur[k]);
        EXPECT_EQ(w.couleurencours, k);
    }
}

TEST_F(RowAndTabHandlers, ATextDragIsRefusedWhileTheEditorShowsOrThePlateIsDisabled) {
    struct Case {
        int row; // each case on a row of its own, so that each drag enters anew
        bool editorShown;
        bool bodyEnabled;
        bool taken;
    };
    // Editor shown, body disabled, and neither: only the last drag is taken.
    const Case cases[] = {{6, true, true, false}, {7, false, false, false}, {8, false, true, true}};
    FPR& w = openPalette();
    for (const Case& c : cases) {
        FEdition::instance().Visible = c.editorShown;
        w.rectangleTligne[c.row]->Enabled = c.bodyEnabled;
        const Point p = onRow(c.row);
        EXPECT_EQ(harness.dragOver(w, p.x, p.y, std::string("x")), c.taken) << c.row;
    }
}

TEST_F(RowAndTabHandlers, ADropIsRecordedAndLeftForTheNextTurn) {
    FPR& w = openPalette();
    ASSERT_TRUE(dropOnRow(w, 7, std::string("dropped\rtext")));
    EXPECT_EQ(w.Textdrope, "dropped\rtext");
    EXPECT_EQ(w.lignedropee, 7);
    EXPECT_EQ(w.Timer5().Mode, Timer::ModeSingle);
    EXPECT_EQ(w.Timer5().Period, 1);
    EXPECT_EQ(w.texteacopier[w.contenu(3, 7)], "") << "nothing is stored inside the drop";

    // A second drop before the timer fires replaces both recorded fields, and the one pending
    // firing serves it.
    ASSERT_TRUE(dropOnRow(w, 8, std::string("second")));
    EXPECT_EQ(w.Textdrope, "second");
    EXPECT_EQ(w.lignedropee, 8);
    harness.wait(1);
    EXPECT_EQ(w.Timer5().Mode, Timer::ModeOff) << "one firing for both drops";
}

TEST_F(RowAndTabHandlers, ADropWithoutTextOrOnADisabledPlateChangesNothing) {
    FPR& w = openPalette();
    w.Textdrope = "earlier";
    w.lignedropee = 4;

    // A drop carrying no text is ignored.
    dropOnRow(w, 7, std::nullopt);

    // The drag came over an enabled plate, which was disabled before the drop.
    const Point p = onRow(8);
    ASSERT_TRUE(harness.dragOver(w, p.x, p.y, std::string("late")));
    w.rectangleTligne[8]->Enabled = false;
    harness.dropText(w, p.x, p.y, std::string("late"));

    EXPECT_EQ(w.Textdrope, "earlier");
    EXPECT_EQ(w.lignedropee, 4);
    EXPECT_EQ(w.Timer5().Mode, Timer::ModeOff);
}

TEST_F(RowAndTabHandlers, APlateRefusesADropWhileTheEditorShows) {
    FPR& w = openPalette();
    FEdition::instance().Visible = true;
    EXPECT_FALSE(dropOnRow(w, 7, std::string("text")));
    // lignedropee starts at 0, and a refused drop leaves it there.
    EXPECT_EQ(w.lignedropee, 0);
    EXPECT_EQ(w.Timer5().Mode, Timer::ModeOff);
}

} // namespace
