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
};

// A user logged in twice: the copy on the second display does not run on the first one's store.
TEST_F(StoreOwner, ACopyOnAnotherDisplayIsToldAndLeavesTheStoreAlone) {
    ASSERT_NE(startWith(LockedColourThree()), 0u) << "no palette on screen";
    const std::string stored = ReadFile(preferenceFile());
    const std::vector<std::string> before = preferenceFolderNames();

    x11test::PrivateXServer otherServer(x11test::PrivateXServer::WindowManager::Openbox);
    ASSERT_FALSE(otherServer.name().empty());
    Display* otherDisplay = XOpenDisplay(otherServer.name().c_str());
    ASSERT_NE(otherDisplay, nullptr);
    {
        x11test::Desktop other(otherDisplay);
        ASSERT_TRUE(other.waitForWindowManager());
        const pid_t second = startOther(QB_QUILLOBANKS_EXECUTABLE, {}, otherServer.name());
        const ::Window alert = alertOf(second, other);
        ASSERT_NE(alert, 0u) << "the second copy told nothing";
        EXPECT_EQ(shownWindowsOf(second, other), std::vector<::Window>{alert}) << "it shows no palette";
        pressReturn(other);
        EXPECT_TRUE(endedTellingItCouldNotRun(waitForExitOf(second)));
    }
    XCloseDisplay(otherDisplay);

    EXPECT_TRUE(running(program)) << "the first copy runs on";
    EXPECT_TRUE(SameBytes(ReadFile(preferenceFile()), stored));
    EXPECT_EQ(preferenceFolderNames(), before);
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

} // namespace
} // namespace display
