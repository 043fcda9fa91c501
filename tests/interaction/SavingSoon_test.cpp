// What the user changes reaches the disk a moment later, without waiting for the program to close.
#include "DragFixture.h"
#include "editor/FEdition.h"
#include "store/DeferredSave.h"
#include "store/PreferenceFormat.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <set>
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
    // The plate's text as the file on disk holds it.
    std::string textOnDisk(int plate) const {
        BinaryReader file(onDisk());
        PlateStore stored;
        EXPECT_FALSE(DecodePreferences(file, stored).has_value());
        return stored.texteacopier[plate];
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
    // Shift brings the hand at once, so that the drag starts within the delay of a change before it; the
    // button is still down over `to`.
    void dragPlateAtOnce(FPR& w, int from, int to) {
        harness.moveTo(w, 100, 5);
        harness.hold({.shift = true});
        harness.moveTo(w, kPlateX, plateY(from));
        harness.wait(1);
        harness.press(w, kPlateX, plateY(from));
        harness.releaseKeys();
        ASSERT_EQ(w.etatedition, FPR::PlateMoving);
        harness.moveTo(w, kPlateX, plateY(to));
    }
    // The same for a tab, let go at (x, y).
    void dragTabAtOnce(FPR& w, int tab, int x, int y) {
        harness.moveTo(w, 100, 5);
        harness.hold({.shift = true});
        harness.moveTo(w, tabX(tab), 20);
        harness.wait(1);
        harness.press(w, tabX(tab), 20);
        harness.releaseKeys();
        ASSERT_EQ(w.etatedition, FPR::ColourMoving);
        harness.moveTo(w, x, y);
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

    // A question or picker that stays up for a minute, its own loop holding the program's timers; what
    // the disk held then is kept, with the store the program would write at that moment.
    struct WhileUp {
        std::string disk;
        std::string store;
    };
    std::optional<WhileUp> whileUp;
    void staysUp() {
        harness.wait(60000);
        whileUp = WhileUp{onDisk(), Stored(FPR::instance())};
    }
    void questionStaysUp() {
        harness.answer([this](const DialogRequest&) {
            staysUp();
            return DialogAnswer::Cancel;
        });
    }
    void pickerStaysUp(std::optional<Color> picked = std::nullopt) {
        harness.platform().colorAnswers.push_back([this, picked](const HeadlessPlatform::ColorRequest&) {
            staysUp();
            return picked;
        });
    }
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

// The write is due a fixed time after the first change it carries: a user who never pauses still has
// each change on disk within about two seconds, and a burst of changes still makes one write.
TEST_F(SavingSoon, ALetterTypedEveryHalfSecondIsOnDiskWithinTwoSeconds) {
    constexpr int kEvery = 500;
    constexpr int kLetters = 40;
    constexpr int kOnDiskWithin = 2000;
    FPR& w = openAtRest(ColourThreeStore());
    const int plate = w.contenu(3, 2);
    harness.clickOn(*w.canvasligne[2]);
    FEdition& editor = FEdition::instance();
    const std::string before = onDisk();
    std::set<std::string> textsOnDisk;

    std::string typed;
    for (int n = 1; n <= kLetters; ++n) {
        typed += static_cast<char>('a' + n % 26);
        editor.TextArea0().Text = typed;
        harness.wait(kEvery);
        if (onDisk() == before) {
            ASSERT_LT(n * kEvery, kOnDiskWithin) << "nothing written after " << n << " letters";
            continue;
        }
        const std::string text = textOnDisk(plate);
        textsOnDisk.insert(text);
        // Letter k was typed at (k - 1) * kEvery.
        const int typedTwoSecondsAgo = n - kOnDiskWithin / kEvery + 1;
        EXPECT_TRUE(typed.starts_with(text)) << text;
        EXPECT_GE(static_cast<int>(text.size()), typedTwoSecondsAgo) << "after " << n << " letters";
    }
    EXPECT_LE(textsOnDisk.size(), std::size_t(kLetters * kEvery / kDelay + 1)) << "a write for each letter";

    harness.wait(kDelay + kSlack);
    EXPECT_EQ(textOnDisk(plate), typed);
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

// A save that failed is made again on its own, but not while a drag holds the store's places.
TEST_F(SavingSoon, ASaveMadeAgainWaitsForTheDragToEnd) {
    FPR& w = openAtRest(ColourThreeStore());
    const std::filesystem::path file = FolderItem::PreferencesFolder().Child(kPreferenceFileName).path();
    // What does not read as a preference file is never written over.
    std::ofstream(file) << "not a preference file";
    harness.clickOn(*w.rectanglecouleur[1]);
    harness.wait(kDelay + kSlack);
    ASSERT_EQ(harness.platform().alerts.size(), 1u) << "the save did not fail";

    std::filesystem::remove(file);
    dragPlateAtOnce(w, 2, 3);
    harness.wait(10 * DeferredSave::kLongestRetryMs);
    EXPECT_FALSE(std::filesystem::exists(file)) << "written during the drag";

    harness.moveTo(w, kPlateX, plateY(2));
    harness.release();
    harness.wait(kDelay + kSlack);
    EXPECT_TRUE(onDisk() == Stored(w)) << "not made again after the drag";
    EXPECT_EQ(w.couleurencours, 1);
}

// A modal question runs its own loop, in which no timer of the program fires: a change made right before
// it is on disk while it is up, however long the user takes to answer.
class ChangeThenQuestion : public SavingSoon, public testing::WithParamInterface<Change> {};

TEST_P(ChangeThenQuestion, TheChangeIsOnDiskWhileTheQuestionIsUp) {
    FPR& w = openAtRest(ColourThreeStore());
    const std::string before = onDisk();
    GetParam().make(*this, w);
    ASSERT_TRUE(whileUp.has_value()) << "no question came";
    EXPECT_TRUE(whileUp->disk != before) << "not written while the question was up";
    EXPECT_TRUE(whileUp->disk == whileUp->store);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ChangeThenQuestion,
    testing::Values(
        Change{"another colour chosen, then its tab pressed again: the colour picker",
                            [](SavingSoon& t, FPR& w) {
                                t.h().clickOn(*w.rectanglecouleur[1]);
                                t.pickerStaysUp();
                                t.h().clickOn(*w.rectanglecouleur[1]);
                            }},
        Change{"the padlock closed, then a text dropped: the lock question",
                            [](SavingSoon& t, FPR& w) {
                                t.h().clickOn(w.CanvasCadenas());
                                t.questionStaysUp();
                                t.h().dropText(w, 95, 50, "Dropped");
                                t.h().wait(1);
                            }},
        Change{"another colour chosen, then a text dropped on a full plate: the replace question",
                            [](SavingSoon& t, FPR& w) {
                                t.h().clickOn(*w.rectanglecouleur[1]);
                                t.questionStaysUp();
                                t.h().dropText(w, 95, 50, "Dropped");
                                t.h().wait(1);
                            }},
        Change{"the padlock closed, then a plate moved at once: the lock question at the release",
                            [](SavingSoon& t, FPR& w) {
                                t.h().clickOn(w.CanvasCadenas());
                                t.dragPlateAtOnce(w, 3, 7);
                                t.questionStaysUp();
                                t.h().release();
                            }},
        Change{"the padlock closed, then its tab dragged at once to the trash: the lock "
                            "question at the release",
                            [](SavingSoon& t, FPR& w) {
                                t.h().clickOn(w.CanvasCadenas());
                                t.dragTabAtOnce(w, 3, 200, 15);
                                t.questionStaysUp();
                                t.h().release();
                            }},
        Change{"the padlock closed, then a field of the editor pressed: its lock question",
                            [](SavingSoon& t, FPR& w) {
                                t.h().clickOn(w.CanvasCadenas());
                                t.h().clickOn(*w.canvasligne[5]);
                                t.questionStaysUp();
                                t.h().clickOn(FEdition::instance().TextArea1());
                            }}));

// The open editor's fields are on disk as the plate they would make, while the palette and the plate pool
// wait for the editor's commit.
TEST_F(SavingSoon, WhatIsTypedInTheOpenEditorIsOnDiskAMomentLaterWhileTheEditorStaysOpen) {
    FPR& w = openAtRest(ColourThreeStore());
    const int plate = w.contenu(3, 2);
    harness.clickOn(*w.canvasligne[2]);
    FEdition& editor = FEdition::instance();
    const std::string before = onDisk();

    editor.TextArea1().Text = "Typed name";
    editor.TextArea0().Text = "Typed text";
    harness.wait(kDelay - kSlack);
    EXPECT_TRUE(onDisk() == before) << "written before the delay";
    harness.wait(2 * kSlack);
    PlateStore typed = w;
    typed.nom[plate] = "Typed name";
    typed.texteacopier[plate] = "Typed text";
    EXPECT_TRUE(onDisk() == Stored(typed));
    EXPECT_EQ(w.nom[plate], "Name") << "committed before its time";
    EXPECT_EQ(w.texteacopier[plate], "");
    EXPECT_TRUE(w.changementfenetreedition);
    EXPECT_TRUE(editor.Visible.get());

    // The picker is a modal question: the typing is on disk while it is up.
    pickerStaysUp(RGB(1, 2, 3));
    harness.clickOn(editor.Canvas1());
    ASSERT_TRUE(whileUp.has_value());
    EXPECT_TRUE(whileUp->disk == Stored(typed));
    harness.wait(kDelay + kSlack);
    typed.encouleur[plate] = true;
    typed.CouleurNom[plate] = RGB(1, 2, 3);
    EXPECT_TRUE(onDisk() == Stored(typed));
    EXPECT_FALSE(w.encouleur[plate]);

    harness.type(editor, "\x1b");
    ASSERT_EQ(FEdition::ifOpen(), nullptr);
    EXPECT_TRUE(Stored(w) == Stored(typed)) << "the commit differs from what was saved";
    harness.wait(kDelay + kSlack);
    EXPECT_TRUE(onDisk() == Stored(typed));
}

} // namespace
