#include "interaction/DragGeometry.h"
#include "interaction/DragSteps.h"
#include "palette/FPR.h"
#include "shell/Pictures.h"
#include "shell/ScriptBridges.h"

namespace {
bool TabUnderPointer(FPR& w) {
    const int x = w.MouseX();
    const int y = w.MouseY();
    for (int k = 1; k <= PlateStore::kColours; ++k)
        if (w.rectanglecouleur[k]->shown() && w.rectanglecouleur[k]->bounds().contains(x, y)) return true;
    return false;
}
} // namespace

// Only the current colour's tab can be emptied; another colour's tab far outside shows no move.
void DragTab(FPR& w) {
    const int x = w.MouseX();
    const int y = w.MouseY();
    const int grabbed = w.RectangleCouleurDepart;
    const bool current = grabbed == w.couleurencours;
    w.PositionCorbeille = false;
    w.rectanglecouleur[grabbed]->Visible = false;
    const int insertion = TabInsertionIndex(x);
    if (current && OnTrash(x, y, w.Height)) {
        MoveLine2To(w, -30);
        w.CanvasCorbeille().Backdrop = corbeilleAB();
        w.CarreBidon->Left = -30;
        w.PositionCorbeille = true;
        return;
    }
    w.CanvasCorbeille().Backdrop = corbeilleAT();
    const bool staysPut =
        insertion == grabbed || insertion == grabbed + 1 || (!current && FarOutside(x, y, w.Height));
    MoveLine2To(w, staysPut ? w.rectanglecouleur[grabbed]->Left + 10 : (insertion - 1) * 30 + 5);
    w.CarreBidon->Top = y - 10;
    w.CarreBidon->Left = x - 10;
}

// After a move the hover starts again on the tab under the pointer. Let go anywhere else, there is no tab
// to leave: its delay and Shift watcher would bring the hand over nothing.
void ReleaseTab(FPR& w) {
    w.RectangleCouleurArrivee = TabInsertionFromLine(w.Line2().Left, w.RectangleCouleurDepart);
    w.Refresh(true);
    MoveLine2To(w, -30);
    w.CarreBidon->Left = -40;
    w.MouseCursor = Cursor::StandardPointer;
    if (w.EtatHT == 1) MasquerQuillobanks({});
    if (w.PositionCorbeille) {
        w.DesensibiliserFPRlight();
        w.ViderCouleur();
    } else {
        w.DeplacerCouleur();
        if (TabUnderPointer(w)) w.SurvolRectangleCouleur();
    }
    PutTrashAway(w);
}
