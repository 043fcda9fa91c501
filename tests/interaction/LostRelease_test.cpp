// A drag whose release the palette never saw: a right-click menu, another grab or the window manager had the
// pointer when the button went up. The drag is cancelled: what was grabbed goes back, nothing is stored, and
// the palette is at rest, so that the next click on a plate pastes.
#include "DragFixture.h"
#include "store/StoreSamples.h"

#include <functional>

namespace {

enum class Grab { PlateMove, PlateCopy, Tab };
enum class Next { MoveButtonUp, Press, PointerTaken };

struct LostCase {
    Grab grab;
    Next next;
};
void PrintTo(const LostCase& c, std::ostream* os) {
    *os << (c.grab == Grab::PlateMove   ? "plate move"
            : c.grab == Grab::PlateCopy ? "plate copy"
                                        : "tab")
        << ", "
        << (c.next == Next::MoveButtonUp ? "then a move"
            : c.next == Next::Press      ? "then a press"
                                         : "pointer taken");
}

class LostRelease : public PaletteDragTest, public testing::WithParamInterface<LostCase> {
  protected:
    // Grabbed, dragged where a release would change the store, and let go out of the palette's sight.
    void dragAndLoseTheRelease(FPR& w) {
        switch (GetParam().grab) {
        case Grab::PlateMove:
            grabPlate(w, 2);
            harness.moveTo(w, 200, 15); // on the trash
            ASSERT_TRUE(w.PositionCorbeille);
            break;
        case Grab::PlateCopy:
            grabPlate(w, 3, true);
            harness.moveTo(w, tabX(5), 20); // colour 5 shows
            harness.moveTo(w, kPlateX, plateY(2));
            ASSERT_EQ(w.couleurencours, 5);
            break;
        case Grab::Tab:
            grabTab(w, 3);
            harness.moveTo(w, 200, 15); // on the trash
            ASSERT_TRUE(w.PositionCorbeille);
            break;
        }
        harness.releaseKeys();
        harness.releaseUnseen();
    }
};

// Colour 3 shows plates 51..58; plate 53 holds "a".
TEST_P(LostRelease, TheDragIsCancelledAndTheNextClickOnAPlatePastes) {
    const PlateStore prepared = ColourThreeStore();
    FPR& w = openAtRest(prepared);
    dragAndLoseTheRelease(w);

    switch (GetParam().next) {
    case Next::MoveButtonUp:
        harness.moveTo(w, kPlateX, plateY(3));
        break;
    case Next::Press:
        break; // the click below is the first thing the palette sees
    case Next::PointerTaken:
        harness.pointerTaken(w);
        break;
    }
    if (GetParam().next != Next::Press) {
        EXPECT_EQ(w.etatedition, FPR::Idle);
        EXPECT_EQ(w.couleurencours, 3);
        EXPECT_EQ(w.Height, 8 * 30 + 40);
        for (int n = 1; n <= 8; ++n) {
            EXPECT_TRUE(w.rectangleTligne[n]->Visible) << n;
            EXPECT_TRUE(w.RectangleDligne[n]->Visible) << n;
        }
        for (int k = 1; k <= 6; ++k)
            EXPECT_TRUE(w.rectanglecouleur[k]->Visible) << k;
        EXPECT_FALSE(w.CanvasCorbeille().Visible);
        EXPECT_TRUE(w.CanvasCadenas().Visible);
        EXPECT_TRUE(w.LabelAide().Visible);
        EXPECT_EQ(w.Line1().Top, -30);
        EXPECT_LE(w.Line2().Left, -30) << "out of sight";
        EXPECT_EQ(w.labelbidon().Top, -40);
        if (w.CarreBidon) {
            EXPECT_EQ(w.CarreBidon->Left, -40);
        }
        EXPECT_EQ(w.MouseCursor.get(), Cursor::StandardPointer);
    }

    harness.click(w, kPlateX, plateY(3));
    EXPECT_EQ(harness.platform().clipboard, "a") << "the click pasted";
    harness.wait(3000);
    EXPECT_TRUE(harness.platform().dialogs.empty());
    EXPECT_EQ(Stored(w), Stored(prepared)) << "nothing moved, copied or emptied";
    EXPECT_EQ(Stored(saved()), Stored(prepared));
}

INSTANTIATE_TEST_SUITE_P(
    Drags, LostRelease,
    testing::Values(LostCase{Grab::PlateMove, Next::MoveButtonUp}, LostCase{Grab::PlateMove, Next::Press},
                    LostCase{Grab::PlateMove, Next::PointerTaken},
                    LostCase{Grab::PlateCopy, Next::MoveButtonUp}, LostCase{Grab::PlateCopy, Next::Press},
                    LostCase{Grab::PlateCopy, Next::PointerTaken}, LostCase{Grab::Tab, Next::MoveButtonUp},
                    LostCase{Grab::Tab, Next::Press}, LostCase{Grab::Tab, Next::PointerTaken}));

} // namespace
