#include "DragFixture.h"
#include "framework/Dispatcher.h"
#include "framework/System.h"

#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

// What a grab leaves behind must not bring the hand back once the drag is over: the grabbed plate or tab
// is hidden and never sees the pointer leave.
class HoverAfterDrag : public PaletteDragTest {
  protected:
    static constexpr int kActiver = 168;
    static constexpr int kColler = 169;

    // Shift brings the hand at (x, y) while the 2 s delay of that plate or tab still runs; the press grabs.
    void grabWithShift(FPR& w, int x, int y, std::int32_t hand, bool copy = false) {
        harness.wait(1);
        harness.moveTo(w, 100, 5);
        harness.moveTo(w, x, y);
        harness.wait(100);
        harness.hold({.shift = true});
        harness.wait(5);
        ASSERT_EQ(w.etatedition, hand);
        harness.hold({.shift = true, .option = copy});
        harness.press(w, x, y);
        harness.releaseKeys();
    }

    // Over the palette's background, then out of it: longer than any delay, and a Shift press (a capital
    // typed in another application) on the way. Nothing may show the hand or bring the program forward.
    void expectNoHandWhileRestingNowhere(FPR& w, const std::string& what) {
        harness.platform().scripts.clear();
        harness.moveTo(w, 5, 35);
        harness.wait(2500);
        harness.leave(w);
        harness.hold({.shift = true});
        harness.wait(20);
        harness.releaseKeys();
        harness.wait(2500);
        EXPECT_EQ(w.etatedition, FPR::Idle) << what;
        EXPECT_EQ(w.MouseCursor.get(), Cursor::StandardPointer) << what;
        EXPECT_FALSE(ran(kActiver)) << what;
    }

    void expectClickPastes(FPR& w, int row, const std::string& what) {
        w.texteacopier[w.contenu(w.couleurencours, row)] = "collé";
        harness.platform().clipboard.reset();
        harness.platform().scripts.clear();
        harness.moveTo(w, 100, 5);
        harness.click(w, kPlateX, plateY(row));
        EXPECT_EQ(harness.platform().clipboard, "collé") << what;
        EXPECT_TRUE(ran(kColler)) << what;
    }
};

TEST_F(HoverAfterDrag, APlateGrabbedWithTheHandFromShiftLeavesNoDelayBehind) {
    FPR& w = openAtRest(ColourThreeStore());
    for (bool copy : {false, true}) {
        const std::string what = copy ? "copy" : "move";
        grabWithShift(w, kPlateX, plateY(3), FPR::PlateHandReady, copy);
        // Straight out of the palette, over no other plate: a move empties the plate, a copy goes to row 6.
        harness.moveTo(w, 300, 200);
        harness.release();
        harness.wait(1);
        expectNoHandWhileRestingNowhere(w, what);
        expectClickPastes(w, 2, what);
    }
}

TEST_F(HoverAfterDrag, ATabLetGoOnTheTrashLeavesNoWatcherBehind) {
    FPR& w = openAtRest(ColourThreeStore());
    for (DialogAnswer answer : {DialogAnswer::Cancel, DialogAnswer::Action}) {
        const std::string what = answer == DialogAnswer::Action ? "emptied" : "kept";
        grabWithShift(w, tabX(w.couleurencours), 20, FPR::ColourHandReady);
        harness.moveTo(w, 200, 15);
        harness.answer(answer);
        harness.release();
        harness.wait(1);
        ASSERT_TRUE(harness.platform().dialogAnswers.empty()) << what;
        expectNoHandWhileRestingNowhere(w, what);
        expectClickPastes(w, 1, what);
    }
}

// Let go away from every tab, the tab hover has nothing to rest on (a plate under the pointer has its own);
// let go over a tab, it starts there.
TEST_F(HoverAfterDrag, AfterAColourMoveOnlyATabUnderThePointerGetsItsDelay) {
    struct Case {
        const char* where;
        int x, y;
        bool overTab;
    };
    const Case cases[] = {
        {"over the plates", kPlateX, 110, false},
        {"between two tabs", 35, 20, false},
        {"outside the palette", 300, 100, false},
        {"over a tab", 140, 20, true},
    };
    FPR& w = openAtRest(ColourThreeStore());
    for (const Case& c : cases) {
        grabTab(w, 6); // never the current colour here: no trash, no question
        harness.moveTo(w, c.x, c.y);
        harness.release();
        harness.wait(2000);
        EXPECT_EQ(w.etatedition == FPR::ColourHandReady, c.overTab) << c.where;
        if (c.overTab) continue;
        harness.hold({.shift = true});
        harness.wait(20);
        harness.releaseKeys();
        EXPECT_NE(w.etatedition, FPR::ColourHandReady) << c.where;
        expectClickPastes(w, 1, c.where);
    }
}

// A short seeded session of presses, moves, Shift and Option, releases and waits over the plates, the
// tabs, the trash and outside, with every question answered at random. Throughout, the hand shows only over
// what it would grab; at the end a pointer resting nowhere shows no hand, and a click on a plate pastes.
class RandomSession : public HoverAfterDrag, public testing::WithParamInterface<unsigned> {
  protected:
    struct Spot {
        int x, y;
        bool pressable;
    };

    std::vector<Spot> spots() const {
        std::vector<Spot> all;
        for (int row = 1; row <= 8; ++row)
            all.push_back({kPlateX, plateY(row), true});
        for (int tab = 1; tab <= 6; ++tab)
            all.push_back({tabX(tab), 20, true});
        all.push_back({35, 20, true});   // between two tabs
        all.push_back({5, 35, true});    // the background
        all.push_back({200, 15, false}); // the trash, the padlock at rest
        all.push_back({300, 100, false});
        all.push_back({-50, 40, false});
        all.push_back({100, 900, false});
        return all;
    }

    // The hand shows only over what it would grab.
    static bool handOverItsControl(FPR& w) {
        const Control* under = Dispatcher::targetAt(w, w.MouseX(), w.MouseY());
        auto oneOf = [under](const auto& controls, int count) {
            for (int i = 1; i <= count; ++i)
                if (under == &controls[i].get()) return true;
            return false;
        };
        if (w.etatedition == FPR::PlateHandReady) return oneOf(w.rectangleTligne, PlateStore::kRows);
        if (w.etatedition == FPR::ColourHandReady) return oneOf(w.rectanglecouleur, PlateStore::kColours);
        return true;
    }

    void keepAnswersReady(std::mt19937& random) {
        auto& platform = harness.platform();
        while (platform.dialogAnswers.size() < 4) {
            const DialogAnswer answer = random() % 2 ? DialogAnswer::Action : DialogAnswer::Cancel;
            platform.dialogAnswers.push_back([answer](const DialogRequest&) { return answer; });
        }
        while (platform.colorAnswers.size() < 4) {
            const std::optional<Color> colour =
                random() % 2 ? std::optional<Color>(RGB(0x20, 0x40, 0x80)) : std::nullopt;
            platform.colorAnswers.push_back([colour](const HeadlessPlatform::ColorRequest&) { return colour; });
        }
    }
};

TEST_P(RandomSession, EndsWithAClickThatPastes) {
    std::mt19937 random(GetParam());
    FPR& w = openAtRest(ColourThreeStore());
    const std::vector<Spot> all = spots();
    const int waits[] = {5, 40, 600, 2000, 2100};
    const Spot* here = &all.back();
    std::string trail;
    for (int step = 0; step < 120; ++step) {
        keepAnswersReady(random);
        const unsigned kind = random() % 20;
        if (kind < 6) {
            here = &all[random() % all.size()];
            harness.moveTo(w, here->x, here->y);
            trail += " move(" + std::to_string(here->x) + "," + std::to_string(here->y) + ")";
        } else if (kind < 11) {
            const int ms = waits[random() % std::size(waits)];
            harness.wait(ms);
            trail += " wait" + std::to_string(ms);
        } else if (kind < 14) {
            harness.hold({.shift = random() % 2 == 0, .option = random() % 2 == 0});
            trail += std::string(" keys") + (AsyncShiftKey() ? "S" : "") + (AsyncOptionKey() ? "O" : "");
        } else if (kind < 17) {
            // Where the pointer rests, as a hand presses.
            if (harness.platform().buttonDown || !here->pressable) continue;
            harness.press(w, here->x, here->y);
            trail += " press[" + std::to_string(w.etatedition) + "]";
        } else {
            harness.release();
            trail += " release";
        }
        ASSERT_TRUE(handOverItsControl(w)) << "seed " << GetParam() << ":" << trail;
    }
    harness.release();
    harness.releaseKeys();
    harness.wait(1);
    const std::string what = "seed " + std::to_string(GetParam()) + ":" + trail;
    expectNoHandWhileRestingNowhere(w, what);
    expectClickPastes(w, 1, what);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomSession, testing::Range(1u, 9u));

} // namespace
