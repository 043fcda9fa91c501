#include "interaction/DragGeometry.h"

#include <gtest/gtest.h>

namespace {

TEST(DragGeometry, RowUnderPointerStartsTenPixelsAboveEachBodyAndStaysInTheColour) {
    struct Case {
        int y, rows, row;
    };
    const Case cases[] = {
        {30, 8, 1},    {59, 8, 1},    {60, 8, 2},     {89, 8, 2}, // 10 px above a body already targets it
        {29, 8, 1},    {0, 8, 1},     {-200, 8, 1},               // above the first row
        {269, 8, 8},   {270, 8, 9},   {900, 8, 9},                // after the last row shown
        {779, 25, 25}, {780, 25, 26}, {2000, 25, 26},             // the place after 25 rows
    };
    for (const Case& c : cases)
        EXPECT_EQ(RowUnderPointer(c.y, c.rows), c.row) << c.y << " " << c.rows;
}

TEST(DragGeometry, TabInsertionIndexIgnoresHeightAndIsBounded) {
    struct Case {
        int x, index;
    };
    const Case cases[] = {
        {10, 1},  {29, 1},  {30, 2},   {40, 2}, {59, 2}, {160, 6}, {179, 6}, // tab k from 10 + 30(k - 1)
        {180, 7}, {500, 7},                                                  // right of tab 6
        {9, 1},   {-1, 1},  {-500, 1},                                       // left of tab 1
    };
    for (const Case& c : cases)
        EXPECT_EQ(TabInsertionIndex(c.x), c.index) << c.x;
}

TEST(DragGeometry, InsertionLineGivesBackTheIndexItWasDrawnFor) {
    for (int index = 1; index <= 7; ++index)
        EXPECT_EQ(TabInsertionFromLine((index - 1) * 30 + 5, 3), index);
    // Through the grabbed tab's place: the index right after it, which leaves the colour where it is.
    for (int grabbed = 1; grabbed <= 6; ++grabbed)
        EXPECT_EQ(TabInsertionFromLine(10 + 30 * (grabbed - 1) + 10, 4), grabbed + 1) << grabbed;
    EXPECT_EQ(TabInsertionFromLine(-30, 4), 4) << "out of sight";
}

TEST(DragGeometry, TrashIsTheStripBesideTheTabsOrWellOutsideThePalette) {
    struct Case {
        int x, y;
        bool trash, farOutside;
    };
    const int height = 280;
    const Case cases[] = {
        {191, 1, true, false},    {230, 29, true, false},   {200, 15, true, false}, // the strip
        {190, 15, false, false},  {200, 0, false, false},   {200, 30, false, false},
        {-11, 100, true, true},   {-10, 100, false, false},                         // left edge
        {231, 100, true, true},   {230, 100, false, false},                         // right edge
        {100, -11, true, false},  {100, -10, false, false}, {100, -31, true, true}, // top edge
        {100, 291, true, true},   {100, 290, false, false},                         // bottom edge
        {100, 100, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OnTrash(c.x, c.y, height), c.trash) << c.x << "," << c.y;
        EXPECT_EQ(FarOutside(c.x, c.y, height), c.farOutside) << c.x << "," << c.y;
    }
}

} // namespace
