#include "palette/FPR.h"
#include "shell/Pictures.h"

namespace {
// The ghost square would cover the trash it is dropped on.
void LightTrash(FPR& w) {
    w.CanvasCorbeille().Backdrop = corbeilleAB();
    if (w.CarreBidon) w.CarreBidon->Visible = false;
}
} // namespace

// Text from another application is not refused, and the trash does nothing with it.
bool FPR::CanvasCorbeille_DragEnter(DragItem&, int) {
    return false;
}

void FPR::CanvasCorbeille_MouseEnter() {
    LightTrash(*this);
}

bool FPR::CanvasCorbeille_MouseWheel(int, int, int, int) {
    LightTrash(*this);
    return false;
}
