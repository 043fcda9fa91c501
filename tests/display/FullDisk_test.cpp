// On a full disk the user is told that the save failed, once while working and again when closing, and the
// file keeps what it held; once space is freed the change reaches the disk by itself.
#include "ChangeOnDisplay.h"
#include "framework/Descriptor.h"

#include <cerrno>
#include <cstring>
#include <string_view>
#include <sys/inotify.h>
#include <sys/mount.h>

namespace display {
namespace {

// The saves given up in a folder from now on: each removes the unfinished file it began.
class GivenUpSaves {
  public:
    explicit GivenUpSaves(const fs::path& folder) : watch_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        if (watch_ && inotify_add_watch(watch_.get(), folder.c_str(), IN_DELETE) < 0) watch_.reset();
    }

    bool waitForOne() const {
        return watch_ && x11test::waitUntil([&] { return anyGivenUp(); }, 20s);
    }

  private:
    // Whether the removals read now include an unfinished save's file.
    bool anyGivenUp() const {
        alignas(inotify_event) char events[4096];
        bool found = false;
        for (ssize_t size; (size = read(watch_.get(), events, sizeof events)) > 0;)
            for (ssize_t at = 0; at < size;) {
                const auto* event = reinterpret_cast<const inotify_event*>(events + at);
                if (event->len > 0 &&
                    std::string_view(event->name).find(".unfinished-save-") != std::string_view::npos)
                    found = true;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        return found;
    }

    Descriptor watch_;
};

class FullDisk : public ChangeOnDisplay {
  protected:
    void SetUp() override {
        ChangeOnDisplay::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        if (mount("tmpfs", (root / "config").c_str(), "tmpfs", 0, "size=64k") != 0)
            GTEST_SKIP() << "a small tmpfs cannot be mounted here (" << std::strerror(errno)
                         << "); the full-disk test needs root or CAP_SYS_ADMIN";
        mounted = true;
    }
    void TearDown() override {
        if (mounted) umount2((root / "config").c_str(), MNT_DETACH);
        ChangeOnDisplay::TearDown();
    }

    // Fills the Preferences folder's disk to the last byte.
    void fill() const {
        std::FILE* filler = std::fopen((root / "config/filler").c_str(), "wb");
        ASSERT_NE(filler, nullptr);
        std::setvbuf(filler, nullptr, _IONBF, 0);
        const char block[512] = {};
        while (std::fwrite(block, 1, sizeof block, filler) == sizeof block) {
        }
        while (std::fputc(0, filler) != EOF) {
        }
        std::fclose(filler);
    }

    // The folder is full before the program starts: it reads its file, and every save fails. Then the change:
    // the palette, and beside it the alert that told the failed save.
    void changeOnAFullDisk(::Window& palette, ::Window& alert) {
        prepare(LockedColourThree());
        fill();
        palette = startShowingEightRows();
        ASSERT_NE(palette, 0u) << "no palette on screen";
        ASSERT_TRUE(unlockAndShowColourFive(palette)) << "colour 5 is not shown";
        alert = windowBeside(palette);
        ASSERT_NE(alert, 0u) << "the failed save was not told";
    }

    bool alertGone(::Window palette) const {
        return x11test::waitUntil([&] {
            const std::vector<::Window> shown = shownWindowsOf(program);
            return std::ranges::all_of(shown, [&](::Window window) { return window == palette; });
        });
    }

    bool mounted = false;
};

TEST_F(FullDisk, TellsTheFailedSaveAndKeepsTheFileWhole) {
    const std::string before = Stored(LockedColourThree());
    ::Window palette = 0, first = 0;
    ASSERT_NO_FATAL_FAILURE(changeOnAFullDisk(palette, first));
    EXPECT_TRUE(SameBytes(ReadFile(preferenceFile()), before));
    EXPECT_EQ(preferenceFolderNames(),
              (std::vector<std::string>{".Quillobanks2prefs.lock", "Quillobanks2prefs", "filler"}))
        << "the running copy's lock alone beside the store";
    closeBox(first);
    ASSERT_TRUE(alertGone(palette));

    // Another change is not told again, once its save has failed too; the close the user asks for is.
    GivenUpSaves givenUp(root / "config");
    clickAt(palette, 110, 20);
    ASSERT_TRUE(givenUp.waitForOne()) << "the change was not saved";
    ASSERT_TRUE(caughtUp(palette)) << "the program does not answer";
    EXPECT_EQ(shownWindowsOf(program), std::vector<::Window>{palette});
    closeBox(palette);
    const ::Window last = windowBeside(palette);
    ASSERT_NE(last, 0u) << "the failed save at the close was not told";
    EXPECT_TRUE(caughtUp(last)) << "ended before the user read the alert";
    closeBox(last);
    const std::optional<int> status = waitForExit();
    ASSERT_TRUE(status.has_value()) << "still running after the alert";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "status " << *status;
    EXPECT_TRUE(SameBytes(ReadFile(preferenceFile()), before));
    EXPECT_EQ(preferenceFolderNames(), (std::vector<std::string>{"Quillobanks2prefs", "filler"}));
}

// Nothing more from the user after the alert: a program killed once the space is back loses nothing.
TEST_F(FullDisk, SavesTheChangeUntoldOnceSpaceIsFreed) {
    ::Window palette = 0, alert = 0;
    ASSERT_NO_FATAL_FAILURE(changeOnAFullDisk(palette, alert));
    closeBox(alert);
    ASSERT_TRUE(alertGone(palette));

    std::filesystem::remove(root / "config/filler");
    const std::string changed = Stored(unlockedOnColourFive());
    // Well beyond the longest pause between two tries.
    EXPECT_TRUE(x11test::waitUntil([&] { return SameBytes(ReadFile(preferenceFile()), changed); }, 60s))
        << "the change is not on disk";
    EXPECT_EQ(shownWindowsOf(program), std::vector<::Window>{palette}) << "told again";
    kill(program, SIGKILL);
    const std::optional<int> status = waitForExit();
    ASSERT_TRUE(status.has_value());
    ASSERT_TRUE(WIFSIGNALED(*status));
    EXPECT_TRUE(SameBytes(ReadFile(preferenceFile()), changed));
}

} // namespace
} // namespace display
