/*
 * Checks where EditorPlaceBeside(left, top, 220) puts the editor. A left of 100 gives x 340, to
 * the right. Past 460 it goes to the left, so 461 gives 41. The y is top − 20, held within
 * 60..450.
 */
#include "store/EditorPlacement.h"

#include <gtest/gtest.h>

namespace {

TEST(EditorPlacement, BesideThePaletteAndWithinTheTopBand) {
    struct Case {
        int left, top;
        Point editor;
    };
    const Case cases[] = {
        {100, 300, {340, 280}}, {700, 300, {280, 280}}, {460, 300, {700, 280}}, {461, 300, {41, 280}},
        {100, 50, {340, 60}},   {100, 80, {340, 60}},   {100, 470, {340, 450}}, {100, 600, {340, 450}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EditorPlaceBeside(c.left, c.top, 220), c.editor) << c.left << ", " << c.top;
}

} // namespace
