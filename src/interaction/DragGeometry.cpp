/*
 * Maps pointer positions during a palette drag to rows, tab insertion places and trash zones, on a
 * 30 px grid.
 */
#include "interaction/DragGeometry.h"

#include <algorithm>
#include <cmath>

int RowUnderPointer(int y, int rows) {
    // For example, y = 75 gives floor(1.5 + 1) = 2, and y = 59 gives 1.
    const int row = static_cast<int>(std::floor((y - 30) / 30.0 + 1));
    return std::clamp(row, 1, rows + 1);
}

int TabInsertionIndex(int x) {
    // For example, x = 45 gives floor(0.5) + 2 = 2, and x = 0 gives floor(-1) + 2 = 1.
    const int tab = static_cast<int>(std::floor((x - 30) / 30.0)) + 2;
    return std::clamp(tab, 1, 7);
}

int TabInsertionFromLine(int lineLeft, int grabbed) {
    const int index = static_cast<int>(std::lround((lineLeft - 4) / 30.0)) + 1;
    // A hidden line at -30 gives lround(-1.13) + 1 = 0, which falls back to `grabbed`.
    return index == 0 ? grabbed : index;
}

bool OnTrash(int x, int y, int height) {
    const bool besideTabs = x >= 191 && x <= kPaletteWidth + 10 && y > 0 && y < 30;
    return besideTabs || x < -10 || x > kPaletteWidth + 10 || y < -10 || y > height + 10;
}

bool FarOutside(int x, int y, int height) {
    return x < -10 || x > kPaletteWidth + 10 || y < -30 || y > height + 10;
}
