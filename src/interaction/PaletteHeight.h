#pragma once

// The palette shows whole rows: rows are 30 pixels apart below a 40-pixel band for the tabs.
inline constexpr int kPaletteMinHeight = 130; // 3 rows
inline constexpr int kPaletteMaxHeight = 790; // 25 rows

// The palette's height for a row count.
constexpr int PaletteHeightForRows(int rows) {
    return rows * 30 + 40;
}

// The row count a height holds once snapped: 30r + 30 to 30r + 59 give r, kept within 3 to 25 rows
// so that a window manager ignoring the limits cannot store a row count the palette has no rows for.
int RowsForHeight(int height);
