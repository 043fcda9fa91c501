// The timing of the background save when it fails: made again soon, then seldomer, until it succeeds.
#include "store/DeferredSave.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// One hour of simulated time, in milliseconds.
constexpr int kHour = 3600000;
// "Every few seconds" at first.
constexpr int kFewSeconds = 5000;

TEST(DeferredSave, AFailingSaveIsMadeAgainSeldomerUntilOneSucceeds) {
    Harness h;
    Window owner("Owner");
    bool diskFull = true;
    std::vector<std::int64_t> attempts;
    // The first callback always allows a save; the second records each attempt's time and fails
    // while diskFull is set.
    DeferredSave save(owner, [] { return true; }, [&] {
        attempts.push_back(h.platform().nowMs());
        return !diskFull;
    });
    save.Changed();
    h.wait(kHour);

    ASSERT_GE(attempts.size(), 3u);
    EXPECT_LE(attempts[1] - attempts[0], kFewSeconds) << "the first retry waits too long";
    for (std::size_t n = 2; n < attempts.size(); ++n) {
        const std::int64_t pause = attempts[n] - attempts[n - 1];
        // The pauses never shrink and never go beyond kLongestRetryMs.
        EXPECT_GE(pause, attempts[n - 1] - attempts[n - 2]) << "a pause shorter than the one before it";
        EXPECT_LE(pause, DeferredSave::kLongestRetryMs);
    }
    // At the longest pause an hour holds about kHour / kLongestRetryMs attempts; the extra ten
    // allow for the shorter early ones.
    EXPECT_LE(attempts.size(), std::size_t(kHour / DeferredSave::kLongestRetryMs + 10)) << "the disk is hammered";

    diskFull = false;
    // Within one longest pause the next attempt succeeds, and no attempt follows it during the
    // next hour.
    h.wait(DeferredSave::kLongestRetryMs);
    const std::size_t untilSaved = attempts.size();
    h.wait(kHour);
    EXPECT_EQ(attempts.size(), untilSaved) << "made again once on disk";
}

} // namespace
