// What the user sees of a palette opened from a prepared preference file, read back from the X server.
#include "PreparedStore.h"
#include "ProgramOnDisplay.h"
#include "Screenshot.h"
#include "store/LightTint.h"

namespace display {
namespace {

std::shared_ptr<Picture> BundlePicture(const char* name) {
    return Picture::Open(
        (fs::path(QB_QUILLOBANKS_EXECUTABLE).parent_path().parent_path() / "Resources" / name).string());
}

bool Dark(Color c) {
    return c.Red < 60 && c.Green < 60 && c.Blue < 60;
}
bool White(Color c) {
    return c.Red > 240 && c.Green > 240 && c.Blue > 240;
}

class PaletteLook : public ProgramOnDisplay {};

TEST_F(PaletteLook, DrawsTheStoredColourItsTabsRowsAndPadlock) {
    const PlateStore store = LockedColourThree();
    const ::Window palette = startWith(store);
    ASSERT_NE(palette, 0u) << "no palette on screen";
    const Color background = store.CouleurA[3];
    const Color tint = LightTint(background);
    ASSERT_TRUE(x11test::waitUntil([&] {
        const Screenshot shot = Screenshot::of(display, palette);
        return shot.height() == 8 * 30 + 40 && shot.at(170, 20) == store.CouleurA[6];
    })) << "the palette is not drawn for colour 3";
    const Screenshot shot = Screenshot::of(display, palette);
    ASSERT_EQ(shot.width(), 220);
    EXPECT_EQ(shot.height(), 8 * 30 + 40);
    EXPECT_EQ(shownWindowsOf(program).size(), 1u) << "no Welcome sheet when it was declined";

    // Background, in the gaps around the tabs and the rows.
    EXPECT_EQ(shot.at(5, 35), background);
    EXPECT_EQ(shot.at(35, 20), background);
    EXPECT_EQ(shot.at(185, 100), background);

    // Each tab in its colour; only the current one framed, in its light tint.
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(shot.at(20 + 30 * (k - 1), 20), store.CouleurA[k]) << "tab " << k;
    for (auto [x, y] : {std::pair{70, 10}, {89, 29}, {70, 20}, {89, 20}, {80, 10}, {80, 29}})
        EXPECT_EQ(shot.at(x, y), tint) << "frame of tab 3 at " << x << "," << y;
    EXPECT_EQ(shot.at(40, 10), store.CouleurA[2]);
    EXPECT_EQ(shot.at(59, 29), store.CouleurA[2]);

    const auto triangle = BundlePicture("triangleBlanc2.png");
    ASSERT_NE(triangle, nullptr);
    for (int n = 1; n <= 8; ++n) {
        const int top = 10 + 30 * n;
        const int record = kFirstRecordOfColourThree + n;
        const Color fill = store.encouleur[record] ? store.CouleurNom[record] : tint;
        // Beside the label, which spans 15 to 175.
        EXPECT_EQ(shot.at(11, top + 1), fill) << "row " << n;
        EXPECT_EQ(shot.at(178, top + 18), fill) << "row " << n;
        EXPECT_EQ(shot.mismatches(*triangle, 190, top, fill), 0) << "edit button of row " << n;
        const bool empty = store.nom[record].empty() && store.texteacopier[record].empty();
        const bool anyDark = shot.anyIn(15, top, 160, 20, Dark);
        const bool anyWhite = shot.anyIn(15, top, 160, 20, White);
        // Names in black; an empty plate's "Vide" in white.
        EXPECT_EQ(anyDark, !empty) << "row " << n;
        EXPECT_EQ(anyWhite, empty) << "row " << n;
    }

    const auto locked = BundlePicture("FermeT.png");
    const auto open = BundlePicture("OuvertT.png");
    ASSERT_TRUE(locked && open);
    EXPECT_EQ(shot.mismatches(*locked, 195, 0, background), 0);
    EXPECT_GT(shot.mismatches(*open, 195, 0, background), 0);
    // The help label's "?" in the light tint.
    EXPECT_TRUE(shot.anyIn(197, 18, 18, 18, [&](Color c) { return c == tint; }));
    // The hide button keeps to the bottom edge.
    const auto hide = BundlePicture("MiniB 2.png");
    ASSERT_NE(hide, nullptr);
    EXPECT_EQ(shot.mismatches(*hide, 2, shot.height() - 10, background), 0);
}

} // namespace
} // namespace display
