// A palette resized through the window manager settles on whole rows, and the row count it settles on is
// what the colour keeps.
#include "ProgramOnDisplay.h"

namespace display {
namespace {

class HeightSnap : public ProgramOnDisplay {};

TEST_F(HeightSnap, AResizeFromOutsideSettlesOnWholeRowsAndIsSaved) {
    PlateStore store = FirstStartStore();
    store.NePas = true;
    const ::Window palette = startWith(store);
    ASSERT_NE(palette, 0u) << "no palette on screen";
    ASSERT_TRUE(x11test::waitUntil([&] { return contentOf(palette).height == 6 * 30 + 40; }));

    // On a loaded machine the window manager's answers reach the program in batches. The last case
    // snaps too, so that the row count is taken before the close box comes.
    struct Case {
        int asked, settled;
    };
    for (const Case c : {Case{175, 160}, Case{180, 190}, Case{100, 130}, Case{2000, 790}, Case{265, 250}}) {
        XResizeWindow(display, palette, 220, c.asked);
        XSync(display, False);
        EXPECT_TRUE(x11test::waitUntil([&] { return contentOf(palette).height == c.settled; }))
            << "asked " << c.asked << ", now " << contentOf(palette).height;
        EXPECT_EQ(contentOf(palette).width, 220);
    }

    closeBox(palette);
    ASSERT_TRUE(waitForExit().has_value()) << "still running after the close box";
    BinaryReader file(ReadFile(preferenceFile()));
    PlateStore saved = NewStore();
    ASSERT_EQ(DecodePreferences(file, saved), std::nullopt);
    EXPECT_EQ(saved.nombreLignes[1], 7);
}

} // namespace
} // namespace display
