#include "editor/FEdition.h"
#include "interaction/DragSteps.h"
#include "palette/FPR.h"
#include "shell/ScriptBridges.h"

bool Dragging(std::int32_t etatedition) {
    return etatedition == FPR::PlateMoving || etatedition == FPR::ColourMoving ||
           etatedition == FPR::PlateCopying;
}

void MoveLine1To(FPR& w, int y) {
    Line& line = w.Line1();
    line.Top = y;
    line.Y1 = y;
    line.Y2 = y;
}

void MoveLine2To(FPR& w, int x) {
    Line& line = w.Line2();
    line.Left = x;
    line.X1 = x;
    line.X2 = x;
}

void PutTrashAway(FPR& w) {
    w.CanvasCorbeille().Visible = false;
    w.CanvasCadenas().Visible = true;
    w.LabelAide().Visible = true;
}

namespace {
// The end of every drag, whatever it did: the line and the ghost label out of sight, the arrow, and the
// program steps back unless the help tags keep it in front.
void EndDrag(FPR& w) {
    MoveLine1To(w, -30);
    w.labelbidon().Top = -40;
    w.MouseCursor = Cursor::StandardPointer;
    if (w.EtatHT == 1) MasquerQuillobanks({});
}
} // namespace

// A press that grabbed a plate or a tab runs the drag's first step at once, so that a release coming
// with no move in between acts on this drag's target (the place it started from) and not on what an
// earlier drag left. An editor that does not exist is not visible: asking must not create it.
bool FPR::Event_MouseDown(int x, int y) {
    if (FEdition* editor = FEdition::ifOpen(); editor != nullptr && editor->Visible) {
        ActiverApp({std::string("quillobanks")});
        AfficherHT();
    }
    if (!Dragging(etatedition)) return false;
    Event_MouseDrag(x, y);
    return true;
}

void FPR::Event_MouseDrag(int, int) {
    switch (etatedition) {
    case PlateMoving:
        DragPlateMove(*this);
        break;
    case ColourMoving:
        DragTab(*this);
        break;
    case PlateCopying:
        DragPlateCopy(*this);
        break;
    default:
        break;
    }
}

// The drag is over with the release: a question its handling asks does not hold back the save of a change
// made right before the drag, and the store is whole until the answer.
void FPR::Event_MouseUp(int, int) {
    const std::int32_t released = etatedition;
    if (Dragging(released)) etatedition = Idle;
    switch (released) {
    case PlateMoving:
        ReleasePlateMove(*this);
        break;
    case ColourMoving:
        ReleaseTab(*this);
        break;
    case PlateCopying:
        ReleasePlateCopy(*this);
        break;
    default:
        break;
    }
    EndDrag(*this);
}

// The release went to something else that had the pointer (a menu, another grab): the drag acts on nothing.
// What was grabbed goes back, in the colour it was grabbed in, and the palette is at rest.
void FPR::Event_MouseCancel() {
    if (!Dragging(etatedition)) return;
    if (etatedition == ColourMoving) {
        MoveLine2To(*this, -30);
        CarreBidon->Left = -40;
    } else {
        couleurencours = CouleurDepart;
    }
    PutTrashAway(*this);
    etatedition = Idle;
    Changercouleur();
    Actualiseraffichagegeneral();
    EndDrag(*this);
}
