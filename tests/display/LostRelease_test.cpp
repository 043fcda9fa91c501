// A right-click in the middle of a drag: the menu takes the pointer, the button goes up over it, Escape
// closes it. The palette never saw the release: the drag is cancelled, and the next click on a plate pastes.
#include "PreparedStore.h"
#include "ProgramOnDisplay.h"
#include "store/PreferenceFile.h"

#include <X11/keysym.h>

#include <thread>

namespace display {
namespace {

struct GrabCase {
    const char* name;
    int x, y;     // where the hand comes, in the palette
    int toX, toY; // where the drag goes
};
void PrintTo(const GrabCase& c, std::ostream* os) {
    *os << c.name;
}

class LostRelease : public ProgramOnDisplay, public testing::WithParamInterface<GrabCase> {
  protected:
    void setButton(unsigned button, bool down) const {
        XTestFakeButtonEvent(display, button, down, CurrentTime);
        XSync(display, False);
    }
    // From one point to another a few pixels at a time, as a hand moves.
    void slide(int fromX, int fromY, int toX, int toY) const {
        constexpr int steps = 15;
        for (int i = 1; i <= steps; ++i) {
            movePointer(fromX + (toX - fromX) * i / steps, fromY + (toY - fromY) * i / steps);
            std::this_thread::sleep_for(10ms);
        }
    }
};

TEST_P(LostRelease, ARightClickMenuDuringADragCancelsItAndTheNextClickPastes) {
    PlateStore prepared = LockedColourThree();
    prepared.Etatcadenas[3] = 0;
    const ::Window palette = withEightRows(startWith(prepared));
    ASSERT_NE(palette, 0u) << "no palette with its eight rows on screen";
    const ContentArea area = contentOf(palette);
    const GrabCase& c = GetParam();

    // The hand comes as the program asks for the front.
    ActivationRequests requests(server->name());
    movePointer(area.left + c.x, area.top + c.y);
    ASSERT_TRUE(requests.waitFor(palette)) << "no hand over the plate";
    setButton(1, true);
    slide(area.left + c.x, area.top + c.y, area.left + c.toX, area.top + c.toY);
    setButton(3, true);
    setButton(3, false);
    ASSERT_TRUE(x11test::waitUntil([&] { return shownMenus().size() == 1; })) << "no menu";
    setButton(1, false);
    typeKey(XK_Escape);
    ASSERT_TRUE(x11test::waitUntil([&] { return shownMenus().empty(); })) << "Escape left the menu up";

    // Row 2 holds "Tél": a click there pastes its text, through the clipboard. A drag still alive would end
    // there instead, moving the plate or the colour it holds.
    clickAt(palette, 95, 80);
    EXPECT_TRUE(x11test::waitUntil([&] { return selectionText("CLIPBOARD") == "01 23 45 67 89"; }, 3s))
        << "the click did not paste";
    movePointer(780, 580);
    closeBox(palette);
    ASSERT_TRUE(waitForExit().has_value()) << "still running after the close box";

    PlateStore saved = NewStore();
    LoadPreferenceFile(FolderItem(root / "config"), saved);
    EXPECT_EQ(Stored(saved), Stored(prepared)) << "the drag moved something";
}

INSTANTIATE_TEST_SUITE_P(Grabs, LostRelease,
                         testing::Values(GrabCase{"plate 4 towards row 1", 95, 140, 95, 50},
                                         GrabCase{"tab 5 towards tab 2", 140, 20, 50, 20}));

} // namespace
} // namespace display
