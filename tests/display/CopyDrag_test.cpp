// A copy drag on a usual desktop: the window managers take Alt + drag to move the window under the pointer,
// so the copy key is Ctrl, as in the file managers.
#include "PreparedStore.h"
#include "ProgramOnDisplay.h"
#include "store/PreferenceFile.h"

#include <X11/keysym.h>

#include <thread>

namespace display {
namespace {

class CopyDrag : public ProgramOnDisplay {
  protected:
    void setKey(KeySym key, bool down) const {
        XTestFakeKeyEvent(display, XKeysymToKeycode(display, key), down, CurrentTime);
        XSync(display, False);
    }
    void setButton(bool down) const {
        XTestFakeButtonEvent(display, 1, down, CurrentTime);
        XSync(display, False);
    }
    // From where the pointer is down to y, a few pixels at a time, as a hand moves.
    void slideDown(int x, int fromY, int toY) const {
        for (int y = fromY; y <= toY; y += 4) {
            movePointer(x, y);
            std::this_thread::sleep_for(10ms);
        }
    }
};

TEST_F(CopyDrag, WithCtrlHeldAPlateIsCopiedOntoAnotherAndThePaletteStaysWhereItIs) {
    PlateStore prepared = LockedColourThree();
    prepared.Etatcadenas[3] = 0;
    const ::Window palette = withEightRows(startWith(prepared));
    ASSERT_NE(palette, 0u) << "no palette with its eight rows on screen";
    const ContentArea before = contentOf(palette);

    // Held on entry, the copy key brings the hand at once; then plate 1 goes onto the empty plate 3.
    const int x = before.left + 95;
    ActivationRequests requests(server->name());
    setKey(XK_Control_L, true);
    movePointer(x, before.top + 50);
    ASSERT_TRUE(requests.waitFor(palette)) << "no hand over the plate";
    setButton(true);
    slideDown(x, before.top + 50, before.top + 110);
    std::this_thread::sleep_for(100ms);
    setButton(false);
    setKey(XK_Control_L, false);
    movePointer(780, 580);
    ASSERT_TRUE(caughtUp(palette)) << "the program does not answer";

    const ContentArea after = contentOf(palette);
    EXPECT_EQ(after.left, before.left) << "the window manager moved the palette";
    EXPECT_EQ(after.top, before.top);
    closeBox(palette);
    ASSERT_TRUE(waitForExit().has_value()) << "still running after the close box";

    PlateStore saved = prepared;
    LoadPreferenceFile(FolderItem(root / "config"), saved);
    const int row = kFirstRecordOfColourThree;
    EXPECT_EQ(saved.nom[row + 3], "Merci");
    EXPECT_EQ(saved.texteacopier[row + 3], "Merci beaucoup");
    EXPECT_EQ(saved.texteacopier[row + 1], "Merci beaucoup") << "a copy keeps its source";
}

} // namespace
} // namespace display
