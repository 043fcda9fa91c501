/*
 * Checks the palette form's indexed control arrays before and after AttribuerlesControles binds
 * them, along with the default tab colours and the single shared palette instance. Before binding,
 * every reference is empty and writing through one throws; after binding, each element refers to
 * the control whose name ends in its index. Index 0 stays unbound, and reading past the upper
 * bound throws.
 */
#include "PaletteFixture.h"

namespace {
std::string num(const char* stem, int n) {
    return stem + std::to_string(n);
}

template <class C, int Upper>
bool refersTo(const IndexedArray<ControlRef<C>, Upper>& array, int i, const Window& w,
              const std::string& name) {
    // True only when the element is bound and points at the same object controlByName returns for
    // that name.
    return array[i] && &*array[i] == w.controlByName(name);
}
} // namespace

TEST_F(FormTest, ArraysReferToNothingBeforeTheyAreBound) {
    EXPECT_FALSE(form.rectangleTligne[1]);
    EXPECT_FALSE(form.rectanglecouleur[7]);
    // Writing through an unbound reference throws NilObjectException instead of touching memory.
    EXPECT_THROW(form.LabelTligne[3]->Text = "x", NilObjectException);
    EXPECT_EQ(form.CouleurO[6], Color());
}

// Binds 25 rows across five arrays and 7 tabs across two arrays, each element to the control named
// stem + index.
TEST_F(FormTest, BindsEveryRowAndTabControlUnderTheNumberInItsName) {
    form.AttribuerlesControles();
    for (int n = 1; n <= 25; ++n) {
        SCOPED_TRACE("row " + std::to_string(n));
        EXPECT_TRUE(refersTo(form.rectangleTligne, n, form, num("RectangleT", n)));
        EXPECT_TRUE(refersTo(form.LabelTligne, n, form, num("LabelT", n)));
        EXPECT_TRUE(refersTo(form.canvasTligne, n, form, num("CanvasT", n)));
        EXPECT_TRUE(refersTo(form.RectangleDligne, n, form, num("RectangleD", n)));
        EXPECT_TRUE(refersTo(form.canvasligne, n, form, num("Canvas", n)));
    }
    for (int k = 1; k <= 7; ++k) {
        EXPECT_TRUE(refersTo(form.rectanglecouleur, k, form, num("Rectangle", k))) << k;
        EXPECT_TRUE(refersTo(form.CanvasCouleur, k, form, num("CanvasC", k))) << k;
    }
    // Element 0 stays empty and the arrays end where the rows and tabs end.
    EXPECT_FALSE(form.canvasligne[0]);
    EXPECT_FALSE(form.rectanglecouleur[0]);
    // Index 26 lies past the rows' upper bound and throws.
    EXPECT_THROW(form.canvasligne[26], OutOfBoundsException);
    EXPECT_THROW(form.CanvasCouleur[8], OutOfBoundsException);
}

TEST_F(FormTest, SetsTheSixDefaultTabColours) {
    form.AttribuerlesControles();
    // The values are packed as 0xRRGGBB, one per tab in order 1 to 6.
    const std::uint32_t defaults[] = {0xDBC800, 0xA5680B, 0x67AD7A, 0xBA0014, 0x6B59D8, 0x000000};
    for (int c = 1; c <= 6; ++c)
        EXPECT_EQ(form.CouleurO[c], Color::fromValue(defaults[c - 1])) << c;
    // CouleurO ends at 6, one short of the seven tab controls.
    EXPECT_THROW(form.CouleurO[7], OutOfBoundsException);
}

TEST_F(PaletteTest, OneReferenceCreatesThePaletteAndEveryLaterOneReturnsIt) {
    // ifOpen stays null until the first instance() call creates the palette.
    EXPECT_EQ(FPR::ifOpen(), nullptr);
    FPR& first = FPR::instance();
    EXPECT_EQ(&FPR::instance(), &first);
    EXPECT_EQ(FPR::ifOpen(), &first);
    EXPECT_EQ(first.controls().size(), 164u);
    // Created hidden; the application shows it.
    EXPECT_FALSE(first.Visible.get());
    // The one window menu handler answers an item no menu bears.
    const MenuHandler* untitled = first.menuHandler("Untitled");
    ASSERT_NE(untitled, nullptr);
    // The handler answers true when called with 0.
    EXPECT_TRUE((*untitled)(0));
}
