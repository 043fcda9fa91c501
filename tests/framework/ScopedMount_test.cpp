#include "support/ScopedMount.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// A fixture that cannot mount where mounting is permitted must not pass for a skip.
TEST(ScopedMount, AFailureWhereMountingIsPermittedFailsTheTest) {
    if (geteuid() != 0) GTEST_SKIP() << "mounting is not permitted here";
    EXPECT_NONFATAL_FAILURE(
        {
            char name[] = "/tmp/qb-mount-XXXXXX";
            const std::filesystem::path root = mkdtemp(name);
            {
                const ScopedMount mount(ScopedMount::Kind::Bind, root / "no such source", root / "target");
                EXPECT_EQ(mount.refused(), "");
            }
            std::filesystem::remove_all(root);
        },
        "failed: No such file or directory");
}

} // namespace
