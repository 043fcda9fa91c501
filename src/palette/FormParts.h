#pragma once
#include "palette/FPR.h"

#include <string>

// The pieces the palette's form is made of. Each adds its controls on top of those added before,
// so the order in which FPR::CreateControls calls them is the stacking order.
namespace form {

// Plate row n: RectangleTn, LabelTn, CanvasTn.
void addPlate(FPR& w, int n);
// Edit button of row n: RectangleDn, Canvasn.
void addEditButton(FPR& w, int n);
// Colour tab k of 1..6: Rectanglek, CanvasCk.
void addTab(FPR& w, int k);
// The spare colour's places off the window: Rectangle7, CanvasC7.
void addSpareTab(FPR& w);
// Timer1 to Timer11 with their creation mode.
void addTimer(FPR& w, int number);

void addCanvas26(FPR& w);
void addRectangleFond(FPR& w);
void addLine1(FPR& w);
void addLine2(FPR& w);
void addRectangleTbidon(FPR& w);
void addLabelbidon(FPR& w);
void addCanvasBidon(FPR& w);
void addLabel1(FPR& w);
void addRectangleAide(FPR& w);
void addCanvasCadenas(FPR& w);
void addLabelAide(FPR& w);
void addRectangleBidon(FPR& w);
void addCanvasCorbeille(FPR& w);
void addCanvasminiA(FPR& w);

// Shared by the pieces.
enum Edges : unsigned { None = 0, Left = 1, Top = 2, Right = 4, Bottom = 8 };
constexpr Edges operator|(Edges a, Edges b) {
    return Edges(unsigned(a) | unsigned(b));
}

void place(Control& c, int left, int top, int width, int height, Edges locks);
// What every canvas of the form shares: no focus, a focus ring, background erased.
void canvasDefaults(Canvas& c);
inline std::string numbered(const char* stem, int n) {
    return stem + std::to_string(n);
}

} // namespace form
