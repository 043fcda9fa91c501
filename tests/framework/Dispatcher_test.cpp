/*
 * Checks how the dispatcher routes pointer, key and drop events in SampleWindow, whose handlers
 * append to w.log. A press goes to the control under the pointer and then to the window, unless
 * the control keeps it. A window that follows a press gets its drags and release, and hover enter
 * and exit go on meanwhile. Tests compare the whole log, so the order of events between body,
 * background and window is part of what is checked.
 */
#include "SampleWindow.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <functional>

using Log = std::vector<std::string>;

class DispatcherTest : public ::testing::Test {
protected:
    Harness h;
    SampleWindow& w = SampleWindow::instance();
    // The window is a single shared instance, so its log is emptied before each test.
    void SetUp() override { w.log.clear(); }
};

TEST_F(DispatcherTest, PressOnHandlerlessLabelReachesBodyThenWindow) {
    // The body gets local coordinates: window point 100,45 arrives at the body as 90,5, just as
    // 100,50 arrives as 90,10 in a later test.
    h.press(w, 100, 45); // on the label, which covers most of the body
    EXPECT_EQ(w.log, (Log{"body enter", "body down 90,5", "window down 100,45"}));
}

TEST_F(DispatcherTest, BodyKeepingThePressStopsTheWindowsPress) {
    w.bodyKeepsPress = true;
    h.press(w, 100, 45);
    // Because the body keeps the press, moving out gives body exit and the release adds nothing.
    h.moveTo(w, 100, 300);
    h.release();
    EXPECT_EQ(w.log, (Log{"body enter", "body down 90,5", "body exit"}));
}

TEST_F(DispatcherTest, WindowFollowsTheDragOutsideAndHoverGoesOn) {
    w.windowFollows = true;
    h.press(w, 100, 45);
    h.moveTo(w, 100, 100);
    // The drag to -30,250 lies outside the window yet still reaches it, because the window follows
    // the press.
    h.moveTo(w, -30, 250);
    h.moveTo(w, 100, 50);
    h.release();
    EXPECT_EQ(w.log, (Log{"body enter", "body down 90,5", "window down 100,45", "body exit", "window drag 100,100",
                          "window drag -30,250", "body enter", "window drag 100,50", "window up 100,50"}));
}

// The release went where the window could not see it: a menu or another grab held the pointer. What comes
// next tells: a move with the button up, the next press, or the platform's word that the pointer was taken.
// The window hears of it once, before that event, and gets no drag or release of the old press after it.
TEST_F(DispatcherTest, AFollowedPressWhoseReleaseWentElsewhereIsCancelledByWhatComesNext) {
    struct Case {
        const char* name;
        std::function<void()> next;
        Log log;
    };
    const Case cases[] = {
        {"a move with the button up", [&] { h.moveTo(w, 100, 50); }, {"window cancel", "body enter"}},
        {"the next press",
         [&] {
             h.press(w, 100, 50);
             h.release();
         },
         {"window cancel", "body enter", "body down 90,10", "window down 100,50", "window up 100,50"}},
        {"the pointer taken",
         [&] {
             h.pointerTaken(w);
             h.moveTo(w, 100, 50);
         },
         {"window cancel", "body enter"}},
    };
    w.windowFollows = true;
    for (const Case& c : cases) {
        // Each pass presses, drags and loses the release, then clears the log so that only what
        // the next event causes is compared. In every case "window cancel" comes first.
        h.press(w, 100, 45);
        h.moveTo(w, 100, 100);
        h.releaseUnseen();
        w.log.clear();
        c.next();
        EXPECT_EQ(w.log, c.log) << c.name;
    }
}

TEST_F(DispatcherTest, AHeldButtonIsNotPushedOnceThePointerWasTakenFromIt) {
    h.pressOn(*w.ok);
    h.pointerTaken(w);
    // The release after the pointer was taken does not push ok.
    h.release();
    EXPECT_TRUE(w.log.empty());
}

TEST_F(DispatcherTest, WindowNotFollowingGetsNoDragOrUp) {
    // The point 5,5 lies outside the body, so there is no hover and the window gets the press
    // alone.
    h.press(w, 5, 5);
    h.moveTo(w, 6, 6);
    h.release();
    EXPECT_EQ(w.log, (Log{"window down 5,5"}));
}

TEST_F(DispatcherTest, DisabledBodyPassesThePressToTheWindowButKeepsHoverAndDrags) {
    w.body->AcceptTextDrop();
    // With the body disabled the press skips it and goes to the window, but hover and text drops
    // still reach it.
    w.body->Enabled = false;
    h.press(w, 100, 45);
    h.release();
    EXPECT_TRUE(h.dropText(w, 100, 45, "abc"));
    EXPECT_EQ(w.log, (Log{"body enter", "window down 100,45", "body drag abc", "body drop abc"}));
}

TEST_F(DispatcherTest, HiddenHoveredControlLosesThePointerWithoutExit) {
    h.moveTo(w, 100, 45);
    w.body->Visible = false;
    // After hiding, the move gives no exit. When the body shows again, the next move enters it a
    // second time.
    h.moveTo(w, 100, 46);
    w.body->Visible = true;
    h.moveTo(w, 100, 47);
    EXPECT_EQ(w.log, (Log{"body enter", "body enter"}));
}

TEST_F(DispatcherTest, ChildHidesWithItsParent) {
    w.body->Visible = false;
    EXPECT_FALSE(w.label->shown());
    // With the body hidden, the point 100,45 falls past the hidden label to the background.
    EXPECT_EQ(Dispatcher::targetAt(w, 100, 45), w.background);
}

TEST_F(DispatcherTest, DropsReachOnlyControlsThatAcceptText) {
    EXPECT_FALSE(h.dropText(w, 100, 45, "x")) << "not yet registered";
    w.body->AcceptTextDrop();
    // refuseDrag makes the drag handler decline. The drag is logged, but no drop follows and
    // dropText returns false.
    w.refuseDrag = true;
    EXPECT_FALSE(h.dropText(w, 100, 45, "y"));
    w.refuseDrag = false;
    EXPECT_TRUE(h.dropText(w, 100, 45, "z"));
    // The point 100,100 is outside the body, so the drop finds no target.
    EXPECT_FALSE(h.dropText(w, 100, 100, "elsewhere"));
    EXPECT_EQ(w.log, (Log{"body drag y", "body drag z", "body drop z"}));
}

TEST_F(DispatcherTest, DropWithoutTextStillReachesTheHandlers) {
    w.body->AcceptTextDrop();
    // A drop with no text logs the text as empty in both the drag and the drop.
    EXPECT_TRUE(h.dropText(w, 100, 45, std::nullopt));
    EXPECT_EQ(w.log, (Log{"body drag ", "body drop "}));
}

TEST_F(DispatcherTest, DoubleClickThroughHandlerlessCoverReachesBackground) {
    // Each click of the double click logs a window down, and the double itself reaches the
    // background past the handlerless cover.
    h.doubleClick(w, 200, 100);
    EXPECT_EQ(w.log, (Log{"window down 200,100", "window down 200,100", "background double"}));
}

TEST_F(DispatcherTest, NothingOutsideTheContentAreaIsATarget) {
    EXPECT_EQ(Dispatcher::targetAt(w, 320, 155), nullptr) << "a button parked outside";
    EXPECT_EQ(Dispatcher::targetAt(w, -1, 100), nullptr) << "the background reaches past the edge";
    EXPECT_EQ(Dispatcher::targetAt(w, 0, 100), w.background);
}

TEST_F(DispatcherTest, ReturnPressesTheDefaultButtonWhateverHasTheFocus) {
    w.other->SetFocus();
    // Return presses ok even though other has the focus, and a plain w goes on as a key.
    h.type(w, "\r");
    h.type(w, "w");
    EXPECT_EQ(w.log, (Log{"ok", "key w"}));
}

TEST_F(DispatcherTest, ButtonActsOnReleaseInsideOnly) {
    h.clickOn(*w.ok);
    h.pressOn(*w.ok);
    // Moving to 200,10 before the release leaves the button, so the second press gives no second
    // ok.
    h.moveTo(w, 200, 10);
    h.release();
    EXPECT_EQ(w.log, (Log{"ok"}));
}
