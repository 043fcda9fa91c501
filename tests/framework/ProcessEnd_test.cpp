// A library may end the process with exit() from inside the loop, as Qt does when the display goes. No stack
// unwinds then: the framework does what must not wait and ends its windows and loop before the static objects.
#include "SampleWindow.h"
#include "framework/Application.h"
#include "framework/headless/HeadlessPlatform.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace {

class LoopEndsTheProcess : public HeadlessPlatform {
public:
    void runEventLoop() override { std::exit(1); }
};

TEST(ProcessEndedInsideTheLoop, RunsOnlyTheTimerThatMustNotWaitAndKeepsTheExitStatus) {
    EXPECT_EXIT(
        {
            LoopEndsTheProcess platform;
            installPlatform(&platform);
            Application app;
            app.run([] {
                SampleWindow& window = SampleWindow::instance();
                window.timer->Action = [] { std::fputs("ordinary timer\n", stderr); };
                window.timer->Arm(Timer::ModeMultiple, 5);
                Timer& save = window.add<Timer>("Save");
                save.MustNotWait = true;
                save.Action = [] { std::fputs("saved\n", stderr); };
                save.Arm(Timer::ModeSingle, 1500);
            });
        },
        testing::ExitedWithCode(1), "^saved\n$");
}

} // namespace
