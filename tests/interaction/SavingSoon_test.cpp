// What the user changes reaches the disk a moment later, without waiting for the program to close.
#include "DragFixture.h"
#include "editor/FEdition.h"
#include "store/DeferredSave.h"

#include <fstream>
#include <iterator>
#include <sys/stat.h>

namespace {

constexpr int kDelay = DeferredSave::kDelayMs;
// Room for the deferred steps that end an action.
constexpr int kSlack = 10;

class SavingSoon : public PaletteDragTest {
  public:
    std::string onDisk() const {
        std::ifstream in(FolderItem::PreferencesFolder().Child(kPreferenceFileName).path(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Every save puts a new file in place.
    ino_t fileIdentity() const {
        struct stat status {};
        stat(FolderItem::PreferencesFolder().Child(kPreferenceFileName).path().c_str(), &status);
        return status.st_ino;
    }
    void emptyPlate(FPR& w, int row) {
        grabPlate(w, row);
        harness.moveTo(w, 200, 15);
        harness.release();
    }
    void movePlate(FPR& w, int from, int to, bool copy = false) {
        grabPlate(w, from, copy);
        harness.releaseKeys();
        harness.moveTo(w, kPlateX, plateY(to));
        harness.release();
    }
    // (200, 15) is on the trash.
    void moveTab(FPR& w, int from, int x, int y) {
        grabTab(w, from);
        harness.moveTo(w, x, y);
        harness.release();
    }
    void editPlate(FPR& w, int row) {
        harness.clickOn(*w.canvasligne[row]);
        FEdition::instance().TextArea1().Text = "Edited";
        harness.clickOn(*w.canvasligne[row]);
    }

    Harness& h() { return harness; }
};

struct Change {
    const char* what;
    void (*make)(SavingSoon& test, FPR& w);
};
void PrintTo(const Change& c, std::ostream* os) {
    *os << c.what;
}

class EveryChange : public SavingSoon, public testing::WithParamInterface<Change> {};

TEST_P(EveryChange, IsWrittenAMomentAfterTheActionAndNotDuringIt) {
    FPR& w = openAtRest(ColourThreeStore());
    const std::string before = onDisk();

    GetParam().make(*this, w);
    harness.wait(1);
    EXPECT_EQ(onDisk(), before) << "written while the action was handled";
    harness.wait(kDelay - kSlack);
    EXPECT_EQ(onDisk(), before) << "written before the delay";
    harness.wait(2 * kSlack);
    EXPECT_NE(onDisk(), before) << "not written";
    EXPECT_EQ(onDisk(), Stored(w));
}

INSTANTIATE_TEST_SUITE_P(
    Table, EveryChange,
    testing::Values(
        Change{"a text dropped", [](SavingSoon& t, FPR& w) { t.h().dropText(w, 95, 50, "Dropped"); }},
        Change{"a plate emptied", [](SavingSoon& t, FPR& w) { t.emptyPlate(w, 3); }},
        Change{"a plate moved", [](SavingSoon& t, FPR& w) { t.movePlate(w, 3, 7); }},
        Change{"a plate copied", [](SavingSoon& t, FPR& w) { t.movePlate(w, 3, 1, true); }},
        Change{"a plate edited", [](SavingSoon& t, FPR& w) { t.editPlate(w, 2); }},
        Change{"a colour moved", [](SavingSoon& t, FPR& w) { t.moveTab(w, 1, 165, 25); }},
        Change{"a colour emptied",
               [](SavingSoon& t, FPR& w) {
                   t.h().answer(DialogAnswer::Action);
                   t.moveTab(w, 3, 200, 15);
               }},
        Change{"a colour recoloured",
               [](SavingSoon& t, FPR& w) {
                   t.h().pickColor(RGB(1, 2, 3));
                   t.h().clickOn(*w.rectanglecouleur[3]);
               }},
        Change{"a colour locked", [](SavingSoon& t, FPR& w) { t.h().clickOn(w.CanvasCadenas()); }},
        Change{"another colour chosen", [](SavingSoon& t, FPR& w) { t.h().clickOn(*w.rectanglecouleur[1]); }},
        Change{"the palette resized", [](SavingSoon& t, FPR& w) { t.h().resize(w, 220, 400); }}));

TEST_F(SavingSoon, ABurstOfChangesMakesOneWriteAfterTheLast) {
    FPR& w = openAtRest(ColourThreeStore());
    const std::string before = onDisk();
    for (int tab : {1, 2, 4, 5, 6}) {
        harness.clickOn(*w.rectanglecouleur[tab]);
        harness.wait(kDelay - kSlack);
    }
    EXPECT_EQ(onDisk(), before) << "written within the burst";

    harness.wait(2 * kSlack);
    EXPECT_EQ(w.couleurencours, 6);
    EXPECT_EQ(onDisk(), Stored(w));
    const ino_t written = fileIdentity();
    harness.wait(60000);
    EXPECT_EQ(fileIdentity(), written) << "written again with nothing changed";
}

// Shift brings the hand at once, so that the drag starts within the delay of the change before it.
TEST_F(SavingSoon, NothingIsWrittenDuringADragAndThePendingChangeFollowsIt) {
    FPR& w = openAtRest(ColourThreeStore());
    const std::string before = onDisk();
    harness.clickOn(*w.rectanglecouleur[1]);
    harness.moveTo(w, 100, 5);
    harness.hold({.shift = true});
    harness.moveTo(w, kPlateX, plateY(2));
    harness.wait(1);
    harness.press(w, kPlateX, plateY(2));
    harness.releaseKeys();
    ASSERT_EQ(w.etatedition, FPR::PlateMoving);

    harness.moveTo(w, kPlateX, plateY(2) + 3);
    harness.wait(10 * kDelay);
    EXPECT_EQ(onDisk(), before) << "written during the drag";

    harness.release();
    harness.wait(kDelay + kSlack);
    EXPECT_EQ(w.couleurencours, 1);
    EXPECT_EQ(onDisk(), Stored(w));
}

// The Welcome window holds the palette as a question does.
TEST_F(SavingSoon, NothingIsWrittenWhileAQuestionIsUpAndThePendingChangeFollowsIt) {
    FPR& w = openAtRest(ColourThreeStore());
    const std::string before = onDisk();
    harness.clickOn(w.CanvasCadenas());
    w.msgencours = true;
    harness.wait(10 * kDelay);
    EXPECT_EQ(onDisk(), before) << "written while a question was up";

    w.msgencours = false;
    harness.wait(kDelay + kSlack);
    EXPECT_EQ(w.Etatcadenas[3], 1);
    EXPECT_EQ(onDisk(), Stored(w));
}

} // namespace
