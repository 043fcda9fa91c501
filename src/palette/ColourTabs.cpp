/*
 * Builds the palette's six colour tabs and a spare seventh from a table of design-time looks. Each
 * tab is a numbered Rectangle, hidden until Open repaints it from the store. Each tab has a hidden
 * Canvas face of the same place and size, parented to it. The tab's mouse events forward to FPR's
 * handlers with the tab number captured. addSpareTab places the seventh pair outside the window.
 */
#include "palette/FormParts.h"
#include "shell/Langues.h"
#include "shell/Pictures.h"

#include <array>

namespace form {
namespace {
// How the tabs were drawn at design time; the Open event repaints them from the store.
struct TabDesign {
    std::uint32_t fill;
    int borderWidth;
    std::uint32_t border;
    std::string (*helpTag)();
};

constexpr std::array<TabDesign, 6> tabDesigns{{
    {0xE1CF29, 1, 0xFFFFFF, &Langues::LHRectangleCouleurenCours},
    {0x1EA3C4, 0, 0x000000, &Langues::LHRectangleC},
    {0x5034C4, 0, 0x000000, nullptr},
    {0x4BC466, 0, 0x000000, nullptr},
    {0xC40D20, 0, 0x000000, nullptr},
    {0x000000, 0, 0x000000, nullptr},
}};
} // namespace

void addTab(FPR& w, int k) {
    // at() throws for any k outside 1..6, as the index k - 1 must be 0..5.
    const TabDesign& design = tabDesigns.at(static_cast<std::size_t>(k - 1));
    // Tabs sit 30 pixels apart: tab 3 starts at 10 + 60 = 70.
    const int left = 10 + 30 * (k - 1);

    auto& tab = w.add<Rectangle>(numbered("Rectangle", k));
    if (design.helpTag != nullptr) tab.HelpTag = design.helpTag();
    place(tab, left, 10, 20, 20, Left | Top);
    tab.Visible = false;
    tab.FillColor = Color::fromValue(design.fill);
    tab.BorderWidth = design.borderWidth;
    tab.TopLeftColor = Color::fromValue(design.border);
    tab.BottomRightColor = Color::fromValue(design.border);
    // The lambdas hold the window by reference, so it must outlive its tabs.
    tab.MouseDown = [&w, k](int x, int y) { return w.Rectangle_MouseDown(k, x, y); };
    tab.MouseEnter = [&w] { w.Rectangle_MouseEnter(); };
    tab.MouseExit = [&w] { w.Rectangle_MouseExit(); };

    auto& face = w.add<Canvas>(numbered("CanvasC", k));
    face.Backdrop = pourcouleur();
    place(face, left, 10, 20, 20, Left | Top);
    canvasDefaults(face);
    face.Visible = false;
    face.Parent = &tab;
}

void addSpareTab(FPR& w) {
    auto& tab = w.add<Rectangle>("Rectangle7");
    place(tab, -205, -15, 100, 100, Left | Top);
    tab.BorderWidth = 1;

    auto& face = w.add<Canvas>("CanvasC7");
    place(face, -204, 167, 100, 100, Left | Top);
    canvasDefaults(face);
}

} // namespace form
