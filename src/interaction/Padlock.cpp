/*
 * Toggles the current colour's padlock. Locking pins the window height to its present value, and
 * unlocking restores the palette's allowed height range. Each change redraws the padlock face,
 * hovered or at rest, depending on where the live pointer is.
 */
#include "interaction/PadlockLook.h"
#include "interaction/PaletteHeight.h"
#include "palette/FPR.h"

namespace {
PadlockLook LookUnderPointer(const FPR& w) {
    // The pointer is read live because a press changes the state while the pointer is still over
    // the padlock, so the new face should show as hovered.
    return PointerOverPadlock(w.MouseX(), w.MouseY()) ? PadlockLook::Hovered : PadlockLook::Rest;
}
} // namespace

// A locked colour keeps the height it has now.
void FPR::verscadenas1() {
    Etatcadenas[couleurencours] = 1;
    // Setting both limits to the current height stops the user from resizing the palette.
    MinHeight = Height.get();
    MaxHeight = Height.get();
    CanvasCadenas().Backdrop = PictureOf(PadlockPictureFor(true, LookUnderPointer(*this)));
}

void FPR::verscadenas0() {
    Etatcadenas[couleurencours] = 0;
    // Unlocking gives back the full range the palette allows, whatever limits locking had set.
    MinHeight = kPaletteMinHeight;
    MaxHeight = kPaletteMaxHeight;
    CanvasCadenas().Backdrop = PictureOf(PadlockPictureFor(false, LookUnderPointer(*this)));
}

bool FPR::CanvasCadenas_MouseDown(int, int) {
    if (Etatcadenas[couleurencours] == 0)
        verscadenas1();
    else
        verscadenas0();
    Contenumodifie();
    return false;
}

// A disabled padlock keeps its greyed or resting face.
void FPR::CanvasCadenas_MouseEnter() {
    if (!CanvasCadenas().Enabled) return;
    CanvasCadenas().Backdrop =
        PictureOf(PadlockPictureFor(Etatcadenas[couleurencours] != 0, PadlockLook::Hovered));
}

void FPR::CanvasCadenas_MouseExit() {
    if (!CanvasCadenas().Enabled) return;
    CanvasCadenas().Backdrop =
        PictureOf(PadlockPictureFor(Etatcadenas[couleurencours] != 0, PadlockLook::Rest));
}
