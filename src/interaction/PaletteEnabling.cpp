/*
 * Turns the palette's controls off and back on. The full version greys every tab, disables rows,
 * help label and padlock, and shows the padlock greyed. The light version leaves the tabs and help
 * label alone. Both pin the window's height by setting its minimum and maximum to the current
 * height. ResensibiliserFPR enables everything again and re-draws the padlock and mini canvas.
 * FprSensible records which of the two states the palette is in.
 */
#include "interaction/PadlockLook.h"
#include "interaction/PaletteHeight.h"
#include "palette/FPR.h"
#include "shell/Pictures.h"

void FPR::DesensibiliserFPR() {
    const int c = couleurencours;
    for (int k = 1; k <= kColours; ++k) {
        rectanglecouleur[k]->Enabled = false;
        rectanglecouleur[k]->FillColor = RGB(150, 150, 150);
    }
    // Only the current colour's tab loses its border.
    rectanglecouleur[c]->BorderWidth = 0;
    for (int n = 1; n <= kRows; ++n) {
        canvasligne[n]->Enabled = false;
        rectangleTligne[n]->Enabled = false;
    }
    LabelAide().Enabled = false;
    CanvasCadenas().Enabled = false;
    if (Etatcadenas[c] == 0 || Etatcadenas[c] == 1)
        CanvasCadenas().Backdrop = PictureOf(PadlockPictureFor(Etatcadenas[c] == 1, PadlockLook::Greyed));
    // Equal limits freeze resizing until they are restored.
    MinHeight = Height.get();
    MaxHeight = Height.get();
    FprSensible = false;
}

// The tabs and the help label stay usable.
void FPR::DesensibiliserFPRlight() {
    for (int n = 1; n <= kRows; ++n) {
        canvasligne[n]->Enabled = false;
        rectangleTligne[n]->Enabled = false;
    }
    CanvasCadenas().Enabled = false;
    CanvasminiA().Enabled = false;
    MinHeight = Height.get();
    MaxHeight = Height.get();
    FprSensible = false;
}

// The tabs' fills and frame are Changercouleur's to draw again.
void FPR::ResensibiliserFPR() {
    const int c = couleurencours;
    for (int k = 1; k <= kColours; ++k)
        rectanglecouleur[k]->Enabled = true;
    for (int n = 1; n <= kRows; ++n) {
        canvasligne[n]->Enabled = true;
        rectangleTligne[n]->Enabled = true;
    }
    LabelAide().Enabled = true;
    CanvasCadenas().Enabled = true;
    // Only an open padlock (state 0) gives back the resize range; with state 1 the height stays
    // pinned.
    if (Etatcadenas[c] == 0) {
        CanvasCadenas().Backdrop = PictureOf(PadlockPicture::OuvertT);
        MinHeight = kPaletteMinHeight;
        MaxHeight = kPaletteMaxHeight;
    }
    if (Etatcadenas[c] == 1) CanvasCadenas().Backdrop = PictureOf(PadlockPicture::FermeT);
    CanvasminiA().Backdrop = MiniB2();
    CanvasminiA().Enabled = true;
    FprSensible = true;
}

void FPR::Timer7_Action() {
    ResensibiliserFPR();
}
