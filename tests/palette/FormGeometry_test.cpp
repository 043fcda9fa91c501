/*
 * Checks where the palette form places its window and controls: bounds, edge locks, visibility and
 * parent links. It also checks which control Dispatcher::targetAt picks under a point, and how
 * locked controls follow a height change made through the harness. Rows step down by 30 pixels and
 * tabs step right by 30. Controls parked at negative coordinates sit off the visible area until a
 * drag moves them in.
 */
#include "PaletteFixture.h"

#include "framework/Dispatcher.h"

namespace {
std::string num(const char* stem, int n) {
    return stem + std::to_string(n);
}

// Locks as letters: L, T, R, B.
std::string locks(const Control& c) {
    std::string s;
    if (c.LockLeft) s += 'L';
    if (c.LockTop) s += 'T';
    if (c.LockRight) s += 'R';
    if (c.LockBottom) s += 'B';
    return s;
}

struct Placed {
    std::string name;
    Rect bounds;
    std::string locks;
    bool visible;
};

// The control must exist; dereferencing a null lookup would crash the test rather than fail it.
void expectPlaced(const Window& w, const Placed& p) {
    const Control& c = *w.controlByName(p.name);
    EXPECT_EQ(c.bounds(), p.bounds) << p.name;
    EXPECT_EQ(locks(c), p.locks) << p.name;
    EXPECT_EQ(c.Visible.get(), p.visible) << p.name;
}
} // namespace

TEST_F(FormTest, LaysTheWindowOutHiddenAndFloatingWithOnlyItsHeightFree) {
    // MinWidth and MaxWidth both equal 220, so only the height can change, between 130 and 790.
    EXPECT_EQ(form.Width.get(), 220);
    EXPECT_EQ(form.Height.get(), 790);
    EXPECT_EQ(form.MinWidth.get(), 220);
    EXPECT_EQ(form.MaxWidth.get(), 220);
    EXPECT_EQ(form.MinHeight.get(), 130);
    EXPECT_EQ(form.MaxHeight.get(), 790);
    EXPECT_EQ(form.Frame.get(), static_cast<int>(FrameKind::GlobalFloating));
    EXPECT_EQ(form.Title.get(), "Quillobanks ");
    EXPECT_FALSE(form.Visible.get());
    EXPECT_TRUE(form.HasBackColor.get());
    EXPECT_EQ(form.BackColor.get(), Color::fromValue(0xFF1065));
    EXPECT_TRUE(form.Resizeable.get());
    EXPECT_TRUE(form.CloseButton.get());
}

TEST_F(FormTest, PlacesEveryRowThirtyPixelsBelowTheLast) {
    for (int n = 1; n <= 25; ++n) {
        // Row n's top is 10 + 30 * n: row 1 at 40 and row 25 at 760, whose bottom is 780.
        const int y = 10 + 30 * n;
        SCOPED_TRACE("row " + std::to_string(n));
        expectPlaced(form, {num("RectangleT", n), {10, y, 170, 20}, "LTR", true});
        expectPlaced(form, {num("LabelT", n), {15, y, 160, 20}, "LTR", true});
        expectPlaced(form, {num("CanvasT", n), {10, y, 20, 20}, "LT", true});
        expectPlaced(form, {num("RectangleD", n), {190, y, 20, 20}, "TR", true});
        expectPlaced(form, {num("Canvas", n), {190, y, 20, 20}, "TR", true});
        const Control& body = *form.controlByName(num("RectangleT", n));
        const Control& frame = *form.controlByName(num("RectangleD", n));
        // Labels and markers are children of the plate body; the edit canvas is a child of its
        // frame rectangle.
        EXPECT_EQ(form.controlByName(num("LabelT", n))->Parent, &body);
        EXPECT_EQ(form.controlByName(num("CanvasT", n))->Parent, &body);
        EXPECT_EQ(form.controlByName(num("Canvas", n))->Parent, &frame);
        EXPECT_EQ(body.Parent, nullptr);
    }
    EXPECT_EQ(form.controlByName("Canvas25")->bounds().top + 20, 780);
}

TEST_F(FormTest, PlacesTheTabsAndTheSingleControls) {
    for (int k = 1; k <= 6; ++k) {
        // Tab k sits at x = 10 + 30 * (k - 1), so tab 6 is at 160. All tabs start hidden.
        const int x = 10 + 30 * (k - 1);
        expectPlaced(form, {num("Rectangle", k), {x, 10, 20, 20}, "LT", false});
        expectPlaced(form, {num("CanvasC", k), {x, 10, 20, 20}, "LT", false});
        EXPECT_EQ(form.controlByName(num("CanvasC", k))->Parent, form.controlByName(num("Rectangle", k)));
    }
    const std::vector<Placed> singles{
        {"Rectangle7", {-205, -15, 100, 100}, "LT", true},
        {"CanvasC7", {-204, 167, 100, 100}, "LT", true},
        {"Canvas26", {-1, -15, 221, 805}, "LTRB", true},
        {"RectangleFond", {359, -39, 273, 944}, "LT", true},
        {"Line1", {-63, -20, 100, 50}, "", true},
        {"Line2", {-43, 0, 100, 50}, "", true},
        {"RectangleTbidon", {-320, 700, 170, 20}, "", true},
        {"labelbidon", {-210, 640, 160, 20}, "LT", true},
        {"CanvasBidon", {-53, 266, 20, 20}, "LT", true},
        {"Label1", {-412, 21, 180, 159}, "LT", true},
        {"RectangleAide", {311, 20, 20, 20}, "RB", true},
        {"CanvasCadenas", {195, 0, 20, 18}, "LT", true},
        {"LabelAide", {197, 18, 18, 18}, "LT", true},
        {"RectangleBidon", {-146, 350, 20, 20}, "LT", true},
        {"CanvasCorbeille", {194, 10, 100, 25}, "LT", false},
        {"CanvasminiA", {2, 780, 10, 10}, "LB", true},
    };
    for (const auto& p : singles)
        expectPlaced(form, p);
    EXPECT_EQ(form.controlByName("CanvasC7")->Parent, nullptr);

    const Line& line1 = form.Line1();
    // Line1 is horizontal at y = -20, from x = -63 to 650; Line2 is vertical at x = -43, from y =
    // 0 to 40.
    EXPECT_EQ((std::array{line1.X1.get(), line1.Y1.get(), line1.X2.get(), line1.Y2.get()}),
              (std::array{-63, -20, 650, -20}));
    const Line& line2 = form.Line2();
    EXPECT_EQ((std::array{line2.X1.get(), line2.Y1.get(), line2.X2.get(), line2.Y2.get()}),
              (std::array{-43, 0, -43, 40}));
    for (const Line* line : {&line1, &line2}) {
        EXPECT_EQ(line->BorderWidth.get(), 2);
        EXPECT_EQ(line->LineColor.get(), Color(0, 0, 0));
    }
}

TEST_F(FormTest, PressesOverALabelOrAMarkerBelongToThePlateBodyBelow) {
    struct Case {
        const char* over;
        const char* target;
    };
    const Case cases[] = {
        {"LabelT5", "RectangleT5"},         {"CanvasT5", "RectangleT5"}, {"LabelT3", "RectangleT3"},
        {"CanvasT12", "RectangleT12"},      {"Canvas9", "Canvas9"},      {"RectangleD9", "Canvas9"},
        {"CanvasCadenas", "CanvasCadenas"}, {"LabelAide", "LabelAide"},  {"CanvasminiA", "CanvasminiA"},
    };
    for (const auto& c : cases) {
        const Control& over = *form.controlByName(c.over);
        // Probes the centre of each control.
        const Control* hit =
            Dispatcher::targetAt(form, over.Left + over.Width / 2, over.Top + over.Height / 2);
        ASSERT_NE(hit, nullptr) << c.over;
        EXPECT_EQ(hit->Name(), c.target) << c.over;
    }
    // Between two rows, and over the tabs while they are hidden, only the background canvas is there.
    EXPECT_EQ(Dispatcher::targetAt(form, 100, 65)->Name(), "Canvas26");
    // (20, 20) is over tab 1, which is still hidden.
    EXPECT_EQ(Dispatcher::targetAt(form, 20, 20)->Name(), "Canvas26");
}

TEST_F(PaletteTest, EdgeLocksFollowTheHeight) {
    FPR& palette = FPR::instance();
    for (int height : {130, 400, 790}) {
        SCOPED_TRACE("height " + std::to_string(height));
        harness.resize(palette, 220, height);
        // Bottom-locked controls track the height: at 130, CanvasminiA's top is 120 and
        // RectangleAide's top is 130 - 770 = -640, against 20 at 790.
        EXPECT_EQ(palette.CanvasminiA().Top.get(), height - 10);
        EXPECT_EQ(palette.Canvas26().Height.get(), height + 15);
        EXPECT_EQ(palette.Canvas26().Width.get(), 221);
        EXPECT_EQ(palette.RectangleAide().Top.get(), height - 770);
        // Rows and tabs keep their places; the background still covers the whole content area.
        EXPECT_EQ(palette.control<Rectangle>("RectangleT25").bounds(), (Rect{10, 760, 170, 20}));
        EXPECT_EQ(palette.control<Canvas>("Canvas25").bounds(), (Rect{190, 760, 20, 20}));
        EXPECT_EQ(palette.control<Rectangle>("Rectangle6").bounds(), (Rect{160, 10, 20, 20}));
        const Rect fond = palette.RectangleFond().bounds();
        EXPECT_LE(fond.left, 0);
        EXPECT_GE(fond.left + fond.width, 220);
        EXPECT_GE(fond.top + fond.height, height);
    }
}
