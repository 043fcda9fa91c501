// One copy of the program owns the store at a time. A later start hands over to it when it answers, runs
// once it has gone, and otherwise tells the user why it cannot run, leaving the store as it was.
#include "PreparedStore.h"
#include "ProgramOnDisplay.h"

#include "support/OtherUsersLocks.h"
#include "support/ScopedMount.h"
#include "support/ScopedVariable.h"

#include <gmock/gmock.h>

#include <optional>
#include <sys/mount.h>
#include <thread>

namespace display {
namespace {

// What a start that does not run says on its way out, besides its alert: the running copy answered, or
// did not; or the folder of the lock refuses it.
constexpr char kAnswered[] = "the copy that owns it runs on another display";
constexpr char kSilent[] = "the copy that holds it does not answer";
constexpr char kReadOnly[] = "Read-only file system";

class StoreOwner : public ProgramOnDisplay {
  protected:
    // A window of `pid` on `on`, other than the palette: the alert; 0 when none showed within the time.
    static ::Window alertOf(pid_t pid, const x11test::Desktop& on) {
        ::Window found = 0;
        x11test::waitUntil(
            [&] {
                for (::Window window : shownWindowsOf(pid, on))
                    if (titleOn(on, window) != "Quillobanks ") found = window;
                return found != 0;
            },
            20s);
        return found;
    }

    // The Preferences folder lies on a read-only file system, where no lock can be made, for as long as
    // `readOnly` holds it. False when mounting is not permitted here.
    bool launchOnAReadOnlyFolder(std::optional<ScopedMount>& readOnly, const fs::path& errors = {}) {
        readOnly.emplace(ScopedMount::Kind::Bind, root / "config", root / "config");
        if (!readOnly->refused().empty() ||
            mount(nullptr, (root / "config").c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
            return false;
        launch(errors);
        return true;
    }

    static std::string titleOn(const x11test::Desktop& on, ::Window window) {
        char* name = nullptr;
        if (!XFetchName(on.display(), window, &name) || name == nullptr) return {};
        std::string title(name);
        XFree(name);
        return title;
    }

    // The user presses Return: the alert's OK.
    static void pressReturn(const x11test::Desktop& on) {
        const KeyCode code = XKeysymToKeycode(on.display(), XK_Return);
        XTestFakeKeyEvent(on.display(), code, True, CurrentTime);
        XTestFakeKeyEvent(on.display(), code, False, CurrentTime);
        XSync(on.display(), False);
    }

    static bool running(pid_t pid) { return waitpid(pid, nullptr, WNOHANG) == 0; }

    static bool endedTellingItCouldNotRun(std::optional<int> status) {
        return status && WIFEXITED(*status) && WEXITSTATUS(*status) == 1;
    }

    // A second copy started on a display of its own, while the first one runs: it shows one alert and no
    // palette, ends when the user answers it, and leaves the store as it was. What it said on its way out.
    std::string toldOnAnotherDisplay() {
        const std::string stored = ReadFile(preferenceFile());
        const std::vector<std::string> before = preferenceFolderNames();
        x11test::PrivateXServer otherServer(x11test::PrivateXServer::WindowManager::Openbox);
        EXPECT_FALSE(otherServer.name().empty());
        Display* otherDisplay = XOpenDisplay(otherServer.name().c_str());
        EXPECT_NE(otherDisplay, nullptr);
        if (otherDisplay == nullptr) return {};
        std::string told;
        {
            x11test::Desktop other(otherDisplay);
            EXPECT_TRUE(other.waitForWindowManager());
            const pid_t second = startOther(QB_QUILLOBANKS_EXECUTABLE, {}, otherServer.name(), root / "second.err");
            const ::Window alert = alertOf(second, other);
            EXPECT_NE(alert, 0u) << "the second copy told nothing";
            EXPECT_EQ(shownWindowsOf(second, other), std::vector<::Window>{alert}) << "it shows no palette";
            pressReturn(other);
            EXPECT_TRUE(endedTellingItCouldNotRun(waitForExitOf(second)));
            told = ReadFile(root / "second.err");
        }
        XCloseDisplay(otherDisplay);

        EXPECT_TRUE(running(program)) << "the first copy runs on";
        EXPECT_TRUE(SameBytes(ReadFile(preferenceFile()), stored));
        EXPECT_EQ(preferenceFolderNames(), before);
        return told;
    }
};

// A user logged in twice: the first copy answers the copy on the second display, which says so.
TEST_F(StoreOwner, ACopyOnAnotherDisplayIsToldByTheOwnerAndLeavesTheStoreAlone) {
    ASSERT_NE(startWith(LockedColourThree()), 0u) << "no palette on screen";
    EXPECT_THAT(toldOnAnotherDisplay(), ::testing::HasSubstr(kAnswered));
}

// Every file the first copy made, in the Preferences folder (its lock) and in the runtime folder, deleted
// under it: the copy makes its lock again at once, and still answers.
TEST_F(StoreOwner, ACopyOnAnotherDisplayIsStillToldWhenTheOwnersFilesAreDeleted) {
    ASSERT_NE(startWith(LockedColourThree()), 0u) << "no palette on screen";
    for (const auto& item : fs::directory_iterator(root / "config"))
        if (item.path() != preferenceFile()) fs::remove_all(item.path());
    for (const auto& item : fs::directory_iterator(root / "runtime"))
        fs::remove_all(item.path());
    ASSERT_TRUE(x11test::waitUntil([&] { return fs::exists(root / "config/.Quillobanks2prefs.lock"); }, 2s))
        << "the lock was not made again";
    EXPECT_THAT(toldOnAnotherDisplay(), ::testing::HasSubstr(kAnswered));
}

// The Preferences folder is commonly readable by all, so that another user can lock it: that keeps no start
// of the user's out.
TEST_F(StoreOwner, AnotherUsersLockOnThePreferencesFolderKeepsNoStartOut) {
    fs::permissions(root, fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    const OtherUsersLocks stranger({root / "config"});
    ASSERT_TRUE(stranger.held());

    EXPECT_NE(startWith(LockedColourThree()), 0u) << "no palette on screen";
}

// A copy stopped in the middle of a save, then killed: a start made meanwhile runs once it has gone.
TEST_F(StoreOwner, AStartWhileTheOwnerHangsRunsOnceItIsKilled) {
    ASSERT_NE(startWith(LockedColourThree()), 0u) << "no palette on screen";
    const pid_t first = program;
    others.push_back(first);
    kill(first, SIGSTOP);
    launch();
    // The time of the reproduction: the hung copy is killed a second after the start.
    std::this_thread::sleep_for(1s);
    kill(first, SIGKILL);
    ASSERT_TRUE(waitForExitOf(first).has_value());

    EXPECT_NE(waitForPalette(), 0u) << "the second start did not run";
}

// A copy that stays stopped never answers: the start says why it cannot run, and ends.
TEST_F(StoreOwner, AStartTellsWhyItCannotRunWhileTheOwnerHangs) {
    ASSERT_NE(startWith(LockedColourThree()), 0u) << "no palette on screen";
    const std::string stored = ReadFile(preferenceFile());
    const std::vector<std::string> before = preferenceFolderNames();
    const pid_t first = program;
    others.push_back(first);
    kill(first, SIGSTOP);
    launch(root / "second.err");

    const ::Window alert = alertOf(program, *desktop);
    ASSERT_NE(alert, 0u) << "the start ended without a word";
    EXPECT_EQ(shownWindowsOf(program), std::vector<::Window>{alert}) << "it shows no palette";
    pressReturn(*desktop);
    EXPECT_TRUE(endedTellingItCouldNotRun(waitForExit()));
    EXPECT_THAT(ReadFile(root / "second.err"), ::testing::HasSubstr(kSilent));
    EXPECT_TRUE(SameBytes(ReadFile(preferenceFile()), stored));
    EXPECT_EQ(preferenceFolderNames(), before);
}

// Where the lock lay once, in the temporary folder when the runtime folder is not the user's (su), another
// user made an item first: the start runs all the same, and a later one hands over to it.
TEST_F(StoreOwner, WhatAnotherUserMadeInTheTemporaryFolderKeepsNoStartOut) {
    fs::create_directories(root / "tmp");
    fs::permissions(root / "tmp", fs::perms::all | fs::perms::sticky_bit);
    const fs::path taken = root / "tmp" / ("Quillobanks2prefs-" + std::to_string(geteuid()));
    std::ofstream(taken) << "taken";
    ASSERT_EQ(chown(taken.c_str(), 65534, 65534), 0);
    const ScopedVariable tmpdir("TMPDIR", (root / "tmp").string());
    ASSERT_EQ(chown((root / "runtime").c_str(), 65534, 65534), 0);
    ASSERT_NE(startWith(LockedColourThree()), 0u) << "no palette on screen";
    EXPECT_THAT(toldOnAnotherDisplay(), ::testing::HasSubstr(kAnswered));
}

// The start names the folder and why it cannot be used, and ends.
TEST_F(StoreOwner, AStartThatCannotLockTheStoreSaysWhereAndWhyAndEnds) {
    prepare(LockedColourThree());
    const std::string stored = ReadFile(preferenceFile());
    std::optional<ScopedMount> readOnly;
    if (!launchOnAReadOnlyFolder(readOnly, root / "second.err")) GTEST_SKIP() << "mounting is not permitted here";

    const ::Window alert = alertOf(program, *desktop);
    ASSERT_NE(alert, 0u) << "the start told the user nothing";
    EXPECT_EQ(shownWindowsOf(program), std::vector<::Window>{alert}) << "it shows no palette";
    pressReturn(*desktop);
    EXPECT_TRUE(endedTellingItCouldNotRun(waitForExit()));
    EXPECT_THAT(ReadFile(root / "second.err"), ::testing::HasSubstr((root / "config").string() + ": " + kReadOnly));
    EXPECT_TRUE(SameBytes(ReadFile(preferenceFile()), stored));
}

// A start that tells why it cannot run holds nothing of the user's: the session's end, kill or Ctrl+C end it
// at once, alert and all.
TEST_F(StoreOwner, AStartTellingWhyItCannotRunEndsOnTheQuitSignals) {
    prepare(LockedColourThree());
    const std::string stored = ReadFile(preferenceFile());
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        std::optional<ScopedMount> readOnly;
        if (!launchOnAReadOnlyFolder(readOnly)) GTEST_SKIP() << "mounting is not permitted here";
        ASSERT_NE(alertOf(program, *desktop), 0u) << "no alert before signal " << signal;
        kill(program, signal);
        const std::optional<int> status = waitForExit(5s);
        ASSERT_TRUE(status.has_value()) << "still running after signal " << signal;
        EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == signal) << signal;
    }
    EXPECT_TRUE(SameBytes(ReadFile(preferenceFile()), stored));
}

} // namespace
} // namespace display
