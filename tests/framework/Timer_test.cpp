/*
 * Drives SampleWindow's shared timer through a Harness, whose wait() lets the given milliseconds
 * pass, and checks when its Action runs. Unless a test replaces the Action, each firing leaves a
 * "timer" entry in the window's log, and fired() counts those. The tests cover the order in which
 * Mode and Period are set, cancelling, Reset as a postponement, repeating timers, a timer armed
 * inside an event handler and timers during modal dialogs. The last test shows that a MustNotWait
 * timer runs just before a modal loop opens, while the others wait until it has ended.
 */
#include "SampleWindow.h"
#include "framework/MessageDialog.h"
#include "framework/System.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

class TimerTest : public ::testing::Test {
protected:
    Harness h;
    SampleWindow& w = SampleWindow::instance();
    Timer& t = *w.timer;
    int fired() const { return static_cast<int>(std::count(w.log.begin(), w.log.end(), "timer")); }
    // The window is a shared instance whose log may already hold "open" or earlier entries, so
    // counts start from an empty log.
    void SetUp() override { w.log.clear(); }
};

TEST_F(TimerTest, EitherArmingOrderGivesOneFiringOnePeriodAfterReset) {
    for (bool modeFirst : {true, false}) {
        w.log.clear();
        // The extra wait in the second pass lets anything left from the first pass settle before
        // re-arming.
        h.wait(50);
        if (modeFirst) {
            t.Mode = Timer::ModeSingle;
            h.wait(10);
            t.Period = 100;
        } else {
            t.Period = 100;
            h.wait(10);
            t.Mode = Timer::ModeSingle;
        }
        h.wait(30);
        // The period counts from Reset, not from when Mode or Period was set.
        t.Reset();
        h.wait(99);
        EXPECT_EQ(fired(), 0) << modeFirst;
        h.wait(1);
        // Reset plus 99 ms gives none; one more ms reaches the 100 ms Period and gives exactly one
        // firing.
        EXPECT_EQ(fired(), 1) << modeFirst;
        h.wait(500);
        EXPECT_EQ(fired(), 1) << "single is off after its action";
        // Single mode turns itself off once its action has run.
        EXPECT_EQ(t.Mode.get(), Timer::ModeOff);
    }
}

TEST_F(TimerTest, ModeZeroCancelsAPendingFiring) {
    t.Period = 10;
    t.Mode = Timer::ModeSingle;
    h.wait(5);
    // Turned off at 5 ms of a 10 ms period, before it was due.
    t.Mode = Timer::ModeOff;
    h.wait(100);
    EXPECT_EQ(fired(), 0);
}

TEST_F(TimerTest, ResetPostponesLikeADebounce) {
    t.Period = 2000;
    t.Mode = Timer::ModeSingle;
    for (int i = 0; i < 5; ++i) {
        h.wait(1500);
        // Each Reset comes 1500 ms after the last, short of the 2000 ms period, so five of them
        // cover 7500 ms with no firing.
        t.Reset();
    }
    EXPECT_EQ(fired(), 0);
    // Only 2000 ms of quiet after the last Reset lets it fire.
    h.wait(2000);
    EXPECT_EQ(fired(), 1);
}

TEST_F(TimerTest, MultipleFiresEveryPeriodAndCanStopItself) {
    t.Period = 5;
    t.Mode = Timer::ModeMultiple;
    int actions = 0;
    t.Action = [&] {
        if (++actions == 3) t.Mode = Timer::ModeOff;
    };
    h.wait(12);
    // With a period of 5, firings at 5 and 10 ms fall within 12 ms.
    EXPECT_EQ(actions, 2);
    h.wait(100);
    // The third firing at 15 ms sets ModeOff from inside its own action, so 100 more ms add
    // nothing.
    EXPECT_EQ(actions, 3);
}

TEST_F(TimerTest, OneMillisecondTimerArmedInAHandlerRunsAfterItReturns) {
    std::vector<std::string> order;
    t.Action = [&] { order.push_back("deferred"); };
    w.body->MouseDown = [&](int, int) {
        t.Period = 1;
        t.Mode = Timer::ModeSingle;
        t.Reset();
        h.wait(5); // time passing inside the handler must not run the action
        order.push_back("handler done");
        return true;
    };
    h.press(w, 100, 45);
    // The 1 ms timer is due while the handler is still running, yet the action comes only after
    // the handler has returned.
    EXPECT_EQ(order, (std::vector<std::string>{"handler done", "deferred"}));
}

TEST_F(TimerTest, NoActionRunsWhileAModalQuestionIsUp) {
    t.Period = 1;
    t.Mode = Timer::ModeMultiple;
    h.answer([&](const DialogRequest&) {
        // The answer callback runs while the dialog is up; 100 ms there with a 1 ms repeating
        // timer must still give no firing.
        h.wait(100);
        return DialogAnswer::Cancel;
    });
    MessageDialog d;
    d.Message = "?";
    d.ShowModal();
    EXPECT_EQ(fired(), 0);
    h.wait(1);
    // Once the modal has ended, the repeating timer resumes within a millisecond.
    EXPECT_GE(fired(), 1);
}

// A timer whose work must not wait for the user's answer fires right before any modal loop opens, the
// others once it has ended.
TEST_F(TimerTest, OneThatMustNotWaitForAnAnswerFiresRightBeforeEachModalLoop) {
    struct Modal {
        const char* what;
        std::function<void()> show;
    };
    const std::vector<Modal> modals{
        {"question",
         [&] {
             h.answer(DialogAnswer::Cancel);
             MessageDialog question;
             question.ShowModal();
         }},
        {"colour picker",
         [&] {
             h.pickColor(std::nullopt);
             Color colour;
             SelectColor(colour, "?");
         }},
        {"alert", [] { MsgBox("!"); }},
    };
    HeadlessPlatform& p = h.platform();
    // Counts what the headless platform has recorded across dialogs, colour requests and alerts.
    // The early action writes this count, so the log shows whether it ran before the modal was
    // recorded.
    auto shown = [&p] { return p.dialogs.size() + p.colorRequests.size() + p.alerts.size(); };
    for (const Modal& modal : modals) {
        // A fresh timer on the window for each kind of modal, destroyed at the end of the pass.
        Timer early(w, "early");
        early.MustNotWait = true;
        std::vector<std::string> order;
        early.Action = [&] { order.push_back("early, " + std::to_string(shown()) + " shown"); };
        t.Action = [&] { order.push_back("ordinary"); };
        early.Arm(Timer::ModeSingle, 1500);
        t.Arm(Timer::ModeSingle, 1500);
        const std::string before = std::to_string(shown()) + " shown";

        // 10 ms into the 1500 ms period, neither timer is due on its own.
        h.wait(10);
        w.body->MouseDown = [&](int, int) {
            modal.show();
            return true;
        };
        h.press(w, 100, 45);
        h.release();
        // Only the early timer ran, and it saw the same count as before the press, so it ran
        // before the modal was shown.
        EXPECT_EQ(order, std::vector<std::string>{"early, " + before}) << modal.what;
        // The ordinary timer runs only when its own period is up, after the modal has ended.
        h.wait(1500);
        EXPECT_EQ(order, (std::vector<std::string>{"early, " + before, "ordinary"})) << modal.what;
    }
}
