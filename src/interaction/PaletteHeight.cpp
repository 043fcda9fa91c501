/*
 * Snaps a window height to the row count it holds, clamped to 3–25.
 */
#include "interaction/PaletteHeight.h"

#include <algorithm>
#include <cmath>

int RowsForHeight(int height) {
    const int rows = static_cast<int>(std::floor((height - 30) / 30.0));
    return std::clamp(rows, 3, 25);
}
