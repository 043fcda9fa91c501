#include "palette/FPR.h"
#include "store/DefaultTabColours.h"

// Element i always holds the control whose name ends in i, whatever order the controls were made in.
void FPR::AttribuerlesControles() {
    for (int k = 1; k <= kColours + 1; ++k) {
        rectanglecouleur[k] = control<Rectangle>("Rectangle" + std::to_string(k));
        CanvasCouleur[k] = control<Canvas>("CanvasC" + std::to_string(k));
    }
    for (int n = 1; n <= kRows; ++n) {
        const std::string row = std::to_string(n);
        canvasligne[n] = control<Canvas>("Canvas" + row);
        canvasTligne[n] = control<Canvas>("CanvasT" + row);
        rectangleTligne[n] = control<Rectangle>("RectangleT" + row);
        RectangleDligne[n] = control<Rectangle>("RectangleD" + row);
        LabelTligne[n] = control<Label>("LabelT" + row);
    }
    SetDefaultTabColours(*this);
}
