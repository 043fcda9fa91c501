#include "palette/FPR.h"

// Members whose bodies are still to come; each is replaced where its code belongs.

// FIXME: not built yet
bool FPR::RectangleT_MouseDown(int, int, int) { return false; }
// FIXME: not built yet
void FPR::RectangleT_MouseEnter() {}
// FIXME: not built yet
void FPR::RectangleT_MouseExit() {}
// FIXME: not built yet
bool FPR::RectangleT_DragEnter(int, DragItem&, int) { return false; }
// FIXME: not built yet
void FPR::RectangleT_DropObject(int, DragItem&, int) {}
// FIXME: not built yet
void FPR::RectangleT1_MouseMove(int, int) {}
// FIXME: not built yet
bool FPR::Canvas_MouseDown(int, int, int) { return false; }
// FIXME: not built yet
void FPR::Canvas_MouseEnter() {}
// FIXME: not built yet
void FPR::Canvas_MouseExit() {}
// FIXME: not built yet
bool FPR::Rectangle_MouseDown(int, int, int) { return false; }
// FIXME: not built yet
void FPR::Rectangle_MouseEnter() {}
// FIXME: not built yet
void FPR::Rectangle_MouseExit() {}
// FIXME: not built yet
bool FPR::CanvasCorbeille_DragEnter(DragItem&, int) { return false; }
// FIXME: not built yet
void FPR::CanvasCorbeille_MouseEnter() {}
// FIXME: not built yet
bool FPR::CanvasCorbeille_MouseWheel(int, int, int, int) { return false; }
// FIXME: not built yet
void FPR::Timer1_Action() {}
// FIXME: not built yet
void FPR::Timer2_Action() {}
// FIXME: not built yet
void FPR::Timer3_Action() {}
// FIXME: not built yet
void FPR::Timer5_Action() {}
// FIXME: not built yet
void FPR::Timer9_Action() {}
// FIXME: not built yet
void FPR::Timer10_Action() {}
// FIXME: not built yet
bool FPR::Event_MouseDown(int, int) { return false; }
// FIXME: not built yet
void FPR::Event_MouseUp(int, int) {}
// FIXME: not built yet
void FPR::Event_MouseDrag(int, int) {}
// FIXME: not built yet
void FPR::Clicksurcanevas() {}
// FIXME: not built yet
void FPR::Modifiercontenu() {}
// FIXME: not built yet
void FPR::preparerFedition() {}
// FIXME: not built yet
void FPR::ClicksurrectangleT() {}
// FIXME: not built yet
void FPR::Viderleplateau() {}
// FIXME: not built yet
void FPR::ClicksurRectangleCouleur(int) {}
// FIXME: not built yet
void FPR::SurvolrectangleT() {}
// FIXME: not built yet
void FPR::SortierectangleT() {}
// FIXME: not built yet
void FPR::DeplacerPlateau() {}
// FIXME: not built yet
void FPR::FeditionClose() {}
// FIXME: not built yet
void FPR::DeplacerCouleur() {}
// FIXME: not built yet
void FPR::SurvolRectangleCouleur() {}
// FIXME: not built yet
void FPR::SortieRectangleCouleur() {}
// FIXME: not built yet
void FPR::NouveauDrop() {}
// FIXME: not built yet
void FPR::ViderCouleur() {}
// FIXME: not built yet
void FPR::SurvolCanvas() {}
// FIXME: not built yet
void FPR::SortieCanvas() {}
// FIXME: not built yet
void FPR::AttendreMajT() {}
// FIXME: not built yet
void FPR::AttendreMajC() {}
// FIXME: not built yet
void FPR::Deposercontenu() {}
