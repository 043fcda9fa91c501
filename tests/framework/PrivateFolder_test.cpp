/*
 * Checks where FindPrivateFolder("Store") settles and why it refuses. Each case builds a fresh
 * mkdtemp root holding `runtime` and `tmp`, lets `layOut` spoil that layout, and points
 * XDG_RUNTIME_DIR and TMPDIR at it for one iteration. The test then compares the returned path and
 * error code. When there is no error, it also checks that the folder grants nothing to group or
 * others. The second test leaves both variables pointing nowhere usable and expects the missing
 * folder's error and path, with the result testing false.
 */
#include "framework/PrivateFolder.h"
#include "support/ScopedVariable.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The owner that giveToNobody gives items so they stop being the running user's. lchown to another
// user needs the right to change owners, and the lambda asserts that it succeeds.
constexpr uid_t kNobody = 65534;

struct FolderCase {
    const char* what;
    // When false, XDG_RUNTIME_DIR is unset through std::nullopt rather than set to root/runtime.
    bool runtimeSet;
    // Done under the test's folder, which holds `runtime` (this user's, 0700) and `tmp` (1777).
    std::function<void(const fs::path& root)> layOut;
    // Where the folder is found: the temporary folder's `Store-<uid>`, else the runtime folder; and why it
    // cannot be used.
    bool inTemporary;
    // An empty error_code means the folder must be usable, and then its mode bits are checked too.
    std::error_code failure;
};

TEST(PrivateFolder, OnlyAFolderOfTheUsersAloneIsUsed) {
    // The name expected inside the temporary folder: the prefix given to FindPrivateFolder, a dash
    // and the effective uid.
    const std::string ours = "Store-" + std::to_string(geteuid());
    // lchown changes the named item itself, not what a link there would lead to.
    const auto giveToNobody = [](const fs::path& item) { ASSERT_EQ(lchown(item.c_str(), kNobody, kNobody), 0); };
    const FolderCase cases[] = {
        {"the runtime folder", true, [](const fs::path&) {}, false, {}},
        {"no runtime folder: one made in the temporary folder", false, [](const fs::path&) {}, true, {}},
        {"a runtime folder of another user's, left by su", true,
         [&](const fs::path& r) { giveToNobody(r / "runtime"); }, true, {}},
        {"a runtime folder others may write in", true,
         [](const fs::path& r) { fs::permissions(r / "runtime", fs::perms::all); }, true, {}},
        {"the temporary one made first by another user", false,
         [&](const fs::path& r) {
             // The folder is made owner-only before it is given away, so its owner is the only
             // thing wrong with it.
             fs::create_directory(r / "tmp" / ours);
             fs::permissions(r / "tmp" / ours, fs::perms::owner_all);
             giveToNobody(r / "tmp" / ours);
         },
         true, PrivateFolderError::NotTheUsersAlone},
        {"the temporary one open to the group's writing", false,
         [&](const fs::path& r) {
             fs::create_directory(r / "tmp" / ours);
             // Owned by the user, but owner_all | group_all lets the group write, and that alone
             // must make it refused.
             fs::permissions(r / "tmp" / ours, fs::perms::owner_all | fs::perms::group_all);
         },
         true, PrivateFolderError::NotTheUsersAlone},
        {"a link in the temporary one's place, to a folder of the user's", false,
         [&](const fs::path& r) { fs::create_directory_symlink(r / "runtime", r / "tmp" / ours); }, true,
         PrivateFolderError::NotTheUsersAlone},
        {"a file in the temporary one's place", false, [&](const fs::path& r) { std::ofstream(r / "tmp" / ours); },
         true, PrivateFolderError::NotTheUsersAlone},
    };
    // Each case gets its own root, so no layout carries over into the next one.
    for (const FolderCase& c : cases) {
        SCOPED_TRACE(c.what);
        char name[] = "/tmp/qb-private-XXXXXX";
        // mkdtemp fills in the XXXXXX of `name` in place and returns null on failure.
        ASSERT_NE(mkdtemp(name), nullptr);
        const fs::path root = name;
        fs::create_directory(root / "runtime");
        fs::permissions(root / "runtime", fs::perms::owner_all);
        fs::create_directory(root / "tmp");
        // All permissions plus the sticky bit, the usual mode of a shared temporary folder.
        fs::permissions(root / "tmp", fs::perms::all | fs::perms::sticky_bit);
        // layOut runs after the sound baseline is in place, so each case only states what it
        // changes.
        c.layOut(root);
        const ScopedVariable runtime("XDG_RUNTIME_DIR",
                                     c.runtimeSet ? std::optional<std::string>(root / "runtime") : std::nullopt);
        const ScopedVariable tmp("TMPDIR", (root / "tmp").string());

        const PrivateFolder found = FindPrivateFolder("Store");
        // The path is expected even for refused cases, so callers can say which folder was
        // rejected.
        EXPECT_EQ(found.path, c.inTemporary ? root / "tmp" / ours : root / "runtime");
        EXPECT_EQ(found.failure, c.failure);
        struct stat status {};
        if (!found.failure) {
            ASSERT_EQ(lstat(found.path.c_str(), &status), 0);
            // 077 masks the group and other bits; lstat reads the item itself, so a link in that
            // place would be judged as a link.
            EXPECT_EQ(status.st_mode & 077, 0u) << "made for the user alone";
        }
        fs::remove_all(root);
    }
}

TEST(PrivateFolder, ATemporaryFolderThatIsNotThereIsToldWithTheReason) {
    const ScopedVariable runtime("XDG_RUNTIME_DIR", std::nullopt);
    const ScopedVariable tmp("TMPDIR", "/nonexistent/tmp");
    const PrivateFolder found = FindPrivateFolder("Store");
    EXPECT_FALSE(found);
    EXPECT_EQ(found.failure, std::errc::no_such_file_or_directory);
    EXPECT_EQ(found.path, "/nonexistent/tmp/Store-" + std::to_string(geteuid()));
}

} // namespace
