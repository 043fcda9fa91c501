// One copy of the program owns the store at a time. A later start hands over to it when it answers, runs
// once it has gone, and otherwise tells the user why it cannot run, leaving the store as it was.
#include "PreparedStore.h"
#include "ProgramOnDisplay.h"

#include <thread>

namespace display {
namespace {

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
    // palette, ends when the user answers it, and leaves the store as it was. How long the alert took.
    std::chrono::milliseconds toldOnAnotherDisplay() {
        const std::string stored = ReadFile(preferenceFile());
        const std::vector<std::string> before = preferenceFolderNames();
        x11test::PrivateXServer otherServer(x11test::PrivateXServer::WindowManager::Openbox);
        EXPECT_FALSE(otherServer.name().empty());
        Display* otherDisplay = XOpenDisplay(otherServer.name().c_str());
        EXPECT_NE(otherDisplay, nullptr);
        if (otherDisplay == nullptr) return {};
        std::chrono::milliseconds took{};
        {
            x11test::Desktop other(otherDisplay);
            EXPECT_TRUE(other.waitForWindowManager());
            const auto started = std::chrono::steady_clock::now();
            const pid_t second = startOther(QB_QUILLOBANKS_EXECUTABLE, {}, otherServer.name());
            const ::Window alert = alertOf(second, other);
            took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
            EXPECT_NE(alert, 0u) << "the second copy told nothing";
            EXPECT_EQ(shownWindowsOf(second, other), std::vector<::Window>{alert}) << "it shows no palette";
            pressReturn(other);
            EXPECT_TRUE(endedTellingItCouldNotRun(waitForExitOf(second)));
        }
        XCloseDisplay(otherDisplay);

        EXPECT_TRUE(running(program)) << "the first copy runs on";
        EXPECT_TRUE(SameBytes(ReadFile(preferenceFile()), stored));
        EXPECT_EQ(preferenceFolderNames(), before);
        return took;
    }
};

// A user logged in twice: the first copy answers the copy on the second display, which says so at once,
// without the 6 s wait for an owner that does not answer. (Its own answer comes within 2 s, see
// SoleInstance_test; here the bound leaves room for starting a sanitized build beside other tests.)
TEST_F(StoreOwner, ACopyOnAnotherDisplayIsToldAtOnceAndLeavesTheStoreAlone) {
    ASSERT_NE(startWith(LockedColourThree()), 0u) << "no palette on screen";
    EXPECT_LT(toldOnAnotherDisplay(), 5s);
}

// Every file the first copy made, in the Preferences folder and beside its socket, deleted under it: the
// copy on the second display gets no answer, and still does not run on the store.
TEST_F(StoreOwner, ACopyOnAnotherDisplayStaysOutWhenTheOwnersFilesAreDeleted) {
    ASSERT_NE(startWith(LockedColourThree()), 0u) << "no palette on screen";
    for (const auto& item : fs::directory_iterator(root / "config"))
        if (item.path() != preferenceFile()) fs::remove_all(item.path());
    for (const auto& item : fs::directory_iterator(root / "runtime"))
        fs::remove_all(item.path());
    toldOnAnotherDisplay();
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
    launch();

    const ::Window alert = alertOf(program, *desktop);
    ASSERT_NE(alert, 0u) << "the start ended without a word";
    EXPECT_EQ(shownWindowsOf(program), std::vector<::Window>{alert}) << "it shows no palette";
    pressReturn(*desktop);
    EXPECT_TRUE(endedTellingItCouldNotRun(waitForExit()));
    EXPECT_TRUE(SameBytes(ReadFile(preferenceFile()), stored));
    EXPECT_EQ(preferenceFolderNames(), before);
}

// Nothing can lock the store (here a file stands where the Preferences folder should be): the start cannot
// make sure it alone would write the store, says so in an alert, and ends.
TEST_F(StoreOwner, AStartThatCannotLockTheStoreSaysSoAndEnds) {
    fs::remove_all(root / "config");
    std::ofstream(root / "config") << "no folder";
    launch();

    const ::Window alert = alertOf(program, *desktop);
    ASSERT_NE(alert, 0u) << "the start told the user nothing";
    EXPECT_EQ(shownWindowsOf(program), std::vector<::Window>{alert}) << "it shows no palette";
    pressReturn(*desktop);
    EXPECT_TRUE(endedTellingItCouldNotRun(waitForExit()));
    EXPECT_EQ(ReadFile(root / "config"), "no folder");
    fs::remove(root / "config");
    fs::create_directory(root / "config");
}

// A start that tells why it cannot run holds nothing of the user's: the session's end, kill or Ctrl+C end it
// at once, alert and all.
TEST_F(StoreOwner, AStartTellingWhyItCannotRunEndsOnTheQuitSignals) {
    fs::remove_all(root / "config");
    std::ofstream(root / "config") << "no folder";
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        launch();
        ASSERT_NE(alertOf(program, *desktop), 0u) << "no alert before signal " << signal;
        kill(program, signal);
        const std::optional<int> status = waitForExit(5s);
        ASSERT_TRUE(status.has_value()) << "still running after signal " << signal;
        EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == signal) << signal;
    }
    EXPECT_EQ(ReadFile(root / "config"), "no folder");
    fs::remove(root / "config");
    fs::create_directory(root / "config");
}

} // namespace
} // namespace display
