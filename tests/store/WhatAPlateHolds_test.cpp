/*
 * Checks that WhatAPlateHolds keeps a text of at most kMostStringBytes whole, and otherwise cuts
 * it at the last UTF-8 character that ends within the limit. For example, kMost - 3 'a' followed
 * by a 4-byte character and "b" keeps only the kMost - 3 'a'.
 */
#include "store/WhatAPlateHolds.h"

#include "store/PlateStore.h"

#include <gtest/gtest.h>

namespace {

constexpr std::size_t kMost = PlateStore::kMostStringBytes;

TEST(WhatAPlateHolds, CutsOnlyWhatGoesBeyondAndNeverWithinACharacter) {
    const std::string e = "\xC3\xA9";            // é, 2 bytes
    const std::string clef = "\xF0\x9D\x84\x9E"; // 𝄞, 4 bytes
    struct Case {
        const char* what;
        std::string text;
        std::string kept;
    };
    const Case cases[] = {
        {"empty", "", ""},
        {"short", "Doctor " + e, "Doctor " + e},
        {"exactly the most", std::string(kMost, 'a'), std::string(kMost, 'a')},
        {"one byte more", std::string(kMost + 1, 'a'), std::string(kMost, 'a')},
        {"a character across the end", std::string(kMost - 1, 'a') + e, std::string(kMost - 1, 'a')},
        {"a character ending at the end", std::string(kMost - 2, 'a') + e + "b",
         std::string(kMost - 2, 'a') + e},
        {"a long character across the end", std::string(kMost - 3, 'a') + clef + "b",
         std::string(kMost - 3, 'a')},
    };
    for (const Case& c : cases) {
        const std::string kept = WhatAPlateHolds(c.text);
        EXPECT_EQ(kept.size(), c.kept.size()) << c.what;
        // The comparison is made with == inside EXPECT_TRUE, so a failure prints the case name
        // rather than strings of kMost bytes.
        EXPECT_TRUE(kept == c.kept) << c.what;
    }
}

} // namespace
