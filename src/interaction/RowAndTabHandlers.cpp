#include "editor/FEdition.h"
#include "palette/FPR.h"

// Each handler only passes its row or tab on; the methods it calls make every test. A press returns
// False so that the palette window sees it too and can follow a drag the method started.

bool FPR::RectangleT_MouseDown(int n, int, int) {
    ligneencours = n;
    ClicksurrectangleT();
    return false;
}

void FPR::RectangleT_MouseEnter() {
    SurvolrectangleT();
}

void FPR::RectangleT_MouseExit() {
    SortierectangleT();
}

// True refuses: no text may land on a plate while the editor shows one or while the palette is busy.
bool FPR::RectangleT_DragEnter(int n, DragItem&, int) {
    return FEdition::instance().Visible || !rectangleTligne[n]->Enabled;
}

// The drop is stored one turn later, once the drag has returned, so that a question can be asked.
void FPR::RectangleT_DropObject(int n, DragItem& item, int) {
    if (!rectangleTligne[n]->Enabled || !item.TextAvailable()) return;
    Textdrope = item.Text();
    lignedropee = n;
    Timer5().Arm(Timer::ModeSingle, 1);
}

void FPR::RectangleT1_MouseMove(int, int) {}

bool FPR::Canvas_MouseDown(int n, int, int) {
    ligneencours = n;
    Clicksurcanevas();
    return false;
}

void FPR::Canvas_MouseEnter() {
    SurvolCanvas();
}

void FPR::Canvas_MouseExit() {
    SortieCanvas();
}

bool FPR::Rectangle_MouseDown(int k, int, int) {
    ClicksurRectangleCouleur(k);
    return false;
}

void FPR::Rectangle_MouseEnter() {
    SurvolRectangleCouleur();
}

void FPR::Rectangle_MouseExit() {
    SortieRectangleCouleur();
}
