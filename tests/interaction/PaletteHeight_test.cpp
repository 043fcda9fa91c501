/*
 * Checks that RowsForHeight snaps any height to whole rows between 3 and 25, and that
 * PaletteHeightForRows gives a height that snaps back to the same count.
 */
#include "interaction/PaletteHeight.h"

#include <gtest/gtest.h>

namespace {

TEST(PaletteHeight, SnapsToWholeRowsWithinTheLimits) {
    struct Case {
        int height, rows;
    };
    // The cases fit floor((height - 30) / 30) held to 3..25: 179 gives 149/30, so 4, and 180 gives
    // 5.
    const Case cases[] = {
        {130, 3},
        {150, 4},
        {159, 4},
        {160, 4},
        {175, 4},
        {179, 4},
        {180, 5},
        {220, 6},
        {789, 25},
        {790, 25},
        // Beyond what the window's limits allow.
        {100, 3},
        {40, 3},
        {0, 3},
        {900, 25},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RowsForHeight(c.height), c.rows) << c.height;
        EXPECT_EQ(RowsForHeight(PaletteHeightForRows(c.rows)), c.rows) << c.rows;
    }
}

} // namespace
