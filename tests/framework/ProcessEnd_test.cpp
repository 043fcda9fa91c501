// A library may end the process with exit() from inside the loop, as Qt does when the display goes. No stack
// unwinds then: the framework does what must not wait and ends its windows and loop before the static
// objects. Only the thread that runs the loop does so, in the process that runs it.
#include "SampleWindow.h"
#include "framework/Application.h"
#include "framework/Runtime.h"
#include "framework/headless/HeadlessPlatform.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// Its loop is `endsTheProcess`.
class LoopEndsTheProcess : public HeadlessPlatform {
public:
    explicit LoopEndsTheProcess(std::function<void()> endsTheProcess)
        : endsTheProcess_(std::move(endsTheProcess)) {}
    void runEventLoop() override { endsTheProcess_(); }

private:
    std::function<void()> endsTheProcess_;
};

// Says on stderr when it ends.
class EndingWindow : public Window {
public:
    explicit EndingWindow(std::string name) : Window(name), name_(std::move(name)) {}
    ~EndingWindow() override { std::fprintf(stderr, "%s ends\n", name_.c_str()); }

private:
    std::string name_;
};

// The sample window with a pending save, whose action is `save`, and a window that says when it ends.
void OpenWindowsWithAPendingSave(std::function<void()> save) {
    SampleWindow& window = SampleWindow::instance();
    window.timer->Action = [] { std::fputs("ordinary timer\n", stderr); };
    window.timer->Arm(Timer::ModeMultiple, 5);
    Timer& pending = window.add<Timer>("Save");
    pending.MustNotWait = true;
    pending.Action = std::move(save);
    pending.Arm(Timer::ModeSingle, 1500);
    WindowRegistry::adopt(std::make_unique<EndingWindow>("window"));
}

void RunUntil(std::function<void()> endsTheProcess, std::function<void()> save) {
    LoopEndsTheProcess platform(std::move(endsTheProcess));
    installPlatform(&platform);
    Application app;
    app.run([&] { OpenWindowsWithAPendingSave(std::move(save)); });
}

void Saved() { std::fputs("saved\n", stderr); }

TEST(ProcessEndedInsideTheLoop, RunsOnlyTheTimerThatMustNotWaitAndKeepsTheExitStatus) {
    EXPECT_EXIT(RunUntil([] { std::exit(1); }, Saved), testing::ExitedWithCode(1), "^saved\nwindow ends\n$");
}

// An exception from the save cannot leave a destructor: it is told, and the process ends as exit() asked.
TEST(ProcessEndedInsideTheLoop, ASaveThatThrowsIsToldAndTheExitStatusKept) {
    EXPECT_EXIT(RunUntil([] { std::exit(1); }, [] { throw std::runtime_error("disk gone"); }),
                testing::ExitedWithCode(1), "^unhandled exception at the end of the process: disk gone\n$");
}

// Another thread's exit() ends the process under the loop's feet: that thread saves nothing and destroys no
// window the loop may be using.
TEST(ProcessEndedInsideTheLoop, ByAnotherThreadNothingIsSavedNorDestroyed) {
    EXPECT_EXIT(RunUntil(
                    [] {
                        std::thread([] { std::exit(1); }).detach();
                        for (;;) pause();
                    },
                    Saved),
                testing::ExitedWithCode(1), "^$");
}

// A forked child inherits the running loop's state, not its windows' X connection nor the store's ownership.
TEST(ProcessEndedInsideTheLoop, ByAForkedChildNothingIsSavedNorDestroyedThere) {
    EXPECT_EXIT(RunUntil(
                    [] {
                        const pid_t child = fork();
                        if (child == 0) std::exit(0);
                        waitpid(child, nullptr, 0);
                        std::exit(1);
                    },
                    Saved),
                testing::ExitedWithCode(1), "^saved\nwindow ends\n$");
}

// A runtime's end takes its own windows, newest first, and no other runtime's.
TEST(RuntimeEnd, EndsItsOwnWindowsNewestFirst) {
    EXPECT_EXIT(
        {
            WindowRegistry::adopt(std::make_unique<EndingWindow>("the program's window"));
            {
                Runtime other;
                other.windows.push_back(std::make_unique<EndingWindow>("first"));
                other.windows.push_back(std::make_unique<EndingWindow>("second"));
            }
            std::fputs("other runtime gone\n", stderr);
            std::_Exit(0);
        },
        testing::ExitedWithCode(0), "^second ends\nfirst ends\nother runtime gone\n$");
}

} // namespace
