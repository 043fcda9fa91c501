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

void FPR::Event_MouseUp(int, int) {
    switch (etatedition) {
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
    MoveLine1To(*this, -30);
    labelbidon().Top = -40;
    MouseCursor = Cursor::StandardPointer;
    if (EtatHT == 1) MasquerQuillobanks({});
}
