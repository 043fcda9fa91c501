// The deletion walk when its folders change under it between two of its steps: each change is made at
// the one moment that matters, right before the walk opens a folder.
#include "framework/Descriptor.h"
#include "framework/MountBoundRemoval.h"
#include "support/ScopedMount.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sys/syscall.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
// What happens right before the next opening of a folder of that name (".." included), then forgotten.
struct BeforeOpening {
    std::string name;
    std::function<void(int folder)> act;
};
std::optional<BeforeOpening> gBeforeOpening;
} // namespace

// Every openat of this test program comes here.
extern "C" int openat(int folder, const char* name, int flags, ...) {
    mode_t mode = 0;
    if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {
        va_list arguments;
        va_start(arguments, flags);
        mode = va_arg(arguments, mode_t);
        va_end(arguments);
    }
    if (gBeforeOpening && (flags & O_DIRECTORY) != 0 && gBeforeOpening->name == name) {
        const std::function<void(int)> act = std::move(gBeforeOpening->act);
        gBeforeOpening.reset();
        act(folder);
    }
    return static_cast<int>(syscall(SYS_openat, folder, name, flags, mode));
}

namespace {

class MountBoundRemoval : public ::testing::Test {
  protected:
    void SetUp() override {
        char name[] = "/tmp/qb-removal-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        root = name;
        fs::create_directories(root / "Preferences");
        preferences = Descriptor(open((root / "Preferences").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        ASSERT_TRUE(preferences);
    }
    void TearDown() override {
        gBeforeOpening.reset();
        mount.reset();
        fs::remove_all(root);
    }

    static void WriteFile(const fs::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string ReadFile(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    fs::path root;
    Descriptor preferences;
    std::unique_ptr<ScopedMount> mount;
};

struct SwapCase {
    const char* what;
    ScopedMount::Kind kind;
    const char* opened; // the folder that becomes a mount point right before the walk opens it; empty: the item
};

void PrintTo(const SwapCase& c, std::ostream* out) {
    *out << c.what;
}

class FolderSwappedForAMount : public MountBoundRemoval, public ::testing::WithParamInterface<SwapCase> {};

// The walk looked at the folder and found it on its mount; by the time it opens it, it is a mount point.
TEST_P(FolderSwappedForAMount, IsLeftWithWhatIsOnIt) {
    const SwapCase& c = GetParam();
    const fs::path item = root / "Preferences/Quillobanks backups";
    fs::create_directories(item / "inner");
    WriteFile(item / "inner/file", "x");
    fs::create_directories(root / "outside");
    WriteFile(root / "outside/kept", "kept");
    const fs::path mountPoint = *c.opened == '\0' ? item : item / c.opened;
    gBeforeOpening = BeforeOpening{mountPoint.filename().string(), [&](int) {
                                       mount = std::make_unique<ScopedMount>(c.kind, root / "outside", mountPoint);
                                       if (mount->refused().empty()) WriteFile(mountPoint / "written-there", "kept");
                                   }};

    const bool gone = RemoveWithinItsMount(preferences.get(), "Quillobanks backups");
    ASSERT_FALSE(gBeforeOpening.has_value()) << "the walk never opened " << mountPoint;
    if (!mount->refused().empty()) GTEST_SKIP() << mount->refused();
    EXPECT_FALSE(gone);
    EXPECT_EQ(ReadFile(mountPoint / "written-there"), "kept");
    EXPECT_EQ(ReadFile(root / "outside/kept"), "kept");
}

INSTANTIATE_TEST_SUITE_P(
    Mounts, FolderSwappedForAMount,
    ::testing::Values(SwapCase{"TheItemBound", ScopedMount::Kind::Bind, ""},
                      SwapCase{"TheItemATmpfs", ScopedMount::Kind::Tmpfs, ""},
                      SwapCase{"AFolderInsideBound", ScopedMount::Kind::Bind, "inner"},
                      SwapCase{"AFolderInsideATmpfs", ScopedMount::Kind::Tmpfs, "inner"}),
    [](const auto& info) { return std::string(info.param.what); });

// Deeper than the walk keeps descriptors for, so that it goes back up through "..". Each level holds only
// the next one, and the deepest a file.
constexpr int kLevels = 24;
constexpr const char* kLevel = "qb-level";

// The folder the walk has just emptied is moved elsewhere before it goes up from it: ".." leads to a
// folder that is not the one above, and the walk stops there rather than go on removing from it.
TEST_F(MountBoundRemoval, GoesBackUpOnlyIntoTheFolderItCameFrom) {
    fs::path deepest = root / "Preferences/Quillobanks deep";
    for (int level = 0; level < kLevels; ++level)
        deepest /= kLevel;
    fs::create_directories(deepest);
    WriteFile(deepest / "file", "x");
    // Where the emptied folder goes, and above it a folder of the same name as the levels.
    fs::create_directories(root / "elsewhere");
    fs::create_directories(root / kLevel);
    gBeforeOpening = BeforeOpening{"..", [&](int emptied) {
                                       const fs::path path = fs::read_symlink("/proc/self/fd/" + std::to_string(emptied));
                                       fs::rename(path, root / "elsewhere" / kLevel);
                                   }};

    EXPECT_FALSE(RemoveWithinItsMount(preferences.get(), "Quillobanks deep"));
    ASSERT_FALSE(gBeforeOpening.has_value()) << "the walk never went up through \"..\"";
    EXPECT_TRUE(fs::is_directory(root / kLevel)) << "the walk removed a folder of the same name further up";
}

} // namespace
