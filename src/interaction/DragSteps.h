#pragma once
#include <cstdint>

class FPR;

// A plate or a tab follows the pointer: the spare row and colour, and the colour shown, hold the drag's data.
bool Dragging(std::int32_t etatedition);

// The steps of a drag inside the palette, one per kind of drag; the palette's window events pick them by
// the interaction state. Each reads the live pointer.
void DragPlateMove(FPR& w);
void DragPlateCopy(FPR& w);
void DragTab(FPR& w);
void ReleasePlateMove(FPR& w);
void ReleasePlateCopy(FPR& w);
void ReleaseTab(FPR& w);

// The insertion lines: Line1 across the palette at height y, Line2 down the tabs at x; -30 is out of sight.
void MoveLine1To(FPR& w, int y);
void MoveLine2To(FPR& w, int x);

// The trash goes back; the padlock and the help label take their place again.
void PutTrashAway(FPR& w);
