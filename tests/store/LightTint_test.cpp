/*
 * Expects each component c to become 255 − (255 − c) / 3, with the division truncated. For
 * example, 0 gives 170, 0xC8 = 200 gives 255 − 18 = 237, and 255 stays 255.
 */
#include "store/LightTint.h"

#include <gtest/gtest.h>

namespace {

TEST(LightTint, MovesEachComponentTwoThirdsOfTheWayToWhite) {
    struct Case {
        std::uint32_t tab, tint;
    };
    const Case cases[] = {
        {0x000000, 0xAAAAAA}, // 170 grey
        {0xFFFFFF, 0xFFFFFF},
        {0xDBC800, 0xF3EDAA}, // 243, 237, 170
        {0x67AD7A, 0xCDE4D3}, // red 103: 152 / 3 is truncated to 50, giving 205
    };
    for (const Case& c : cases)
        EXPECT_EQ(LightTint(Color::fromValue(c.tab)).value(), c.tint) << std::hex << c.tab;
}

} // namespace
