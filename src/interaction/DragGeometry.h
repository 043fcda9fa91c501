#pragma once

// Where a drag inside the palette points, in the palette's content coordinates.

inline constexpr int kPaletteWidth = 220;

// The row a plate dragged at height y targets: row n while 30n <= y < 30n + 30 (from 10 px above its
// body), kept within 1 and rows + 1, the place after the last row shown.
int RowUnderPointer(int y, int rows);

// Where a tab dragged at x would be put: before tab M, 7 meaning after tab 6.
int TabInsertionIndex(int x);

// The insertion index an insertion line at `lineLeft` stands for; the line out of sight (nothing to
// insert) gives back `grabbed`, the grabbed tab's own place.
int TabInsertionFromLine(int lineLeft, int grabbed);

// A plate, or the current colour's tab, let go here is emptied: the strip right of the tabs where the
// trash stands, or more than 10 px beyond the palette of height `height`.
bool OnTrash(int x, int y, int height);

// So far outside that a drag which cannot be emptied shows no target any more.
bool FarOutside(int x, int y, int height);
