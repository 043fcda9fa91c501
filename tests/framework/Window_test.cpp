/*
 * Tests window life through Harness and singleton windows: building a window from inside its own
 * Open, forgetting a window on close, height changes and resized events, controls locked to edges,
 * and Quit. Quit closes every window, stops if one refuses, exits the headless loop, and can be
 * called from a window's own Close. A quit Apple event quits unless the application's handler
 * reports it handled.
 */
#include "SampleWindow.h"
#include "framework/Application.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

using Log = std::vector<std::string>;

namespace {
// A window whose Open reaches back to its own accessor and creates a second window.
class Nested : public Window, public SingleInstance<Nested> {
public:
    static constexpr const char* ClassName = "Nested";
    // `built` counts constructions, so the test can prove that instance() inside Open builds no
    // second window.
    Nested() : Window(ClassName) { ++built; }
    static inline int built = 0;
    static inline Nested* seenInsideOpen = nullptr;
    void Event_Open() override {
        // Calling instance() from within its own Open must hand back the window still being
        // opened.
        seenInsideOpen = &Nested::instance();
        // This opens SampleWindow, which logs "open" before this entry is added.
        SampleWindow::instance().log.push_back("opened by nested");
    }
};

// Adds nothing, so Quit runs as Application defines it.
class QuitApp : public Application {};

// Quits from inside its own Close, as the palette does.
struct Closing : Window, SingleInstance<Closing> {
    static constexpr const char* ClassName = "Closing";
    Closing() : Window(ClassName) {}
    // Must be set before the window is closed, since Event_Close increments through it.
    int* closes = nullptr;
    void Event_Close() override {
        ++*closes;
        // Quitting from inside Close must not close this window a second time.
        Application::current()->Quit();
    }
};
} // namespace

TEST(WindowTest, ReferenceFromInsideItsOwnOpenGetsTheWindowUnderConstruction) {
    Harness h;
    Nested::built = 0;
    Nested& n = Nested::instance();
    EXPECT_EQ(Nested::built, 1);
    EXPECT_EQ(Nested::seenInsideOpen, &n);
    EXPECT_EQ(&Nested::instance(), &n);
    EXPECT_EQ(SampleWindow::instance().log, (Log{"open", "opened by nested"}));
}

TEST(WindowTest, ClosingForgetsAndTheNextReferenceBuildsAnew) {
    Harness h;
    SampleWindow::instance().Visible = false;
    // Hiding is not closing: the window is still registered.
    EXPECT_NE(SampleWindow::ifOpen(), nullptr) << "hiding keeps the window";
    SampleWindow::instance().refuseClose = true;
    // closeBox reports false when Event_CancelClose refuses.
    EXPECT_FALSE(h.closeBox(SampleWindow::instance()));
    SampleWindow::instance().refuseClose = false;
    SampleWindow::instance().log.clear();
    EXPECT_TRUE(h.closeBox(SampleWindow::instance()));
    EXPECT_EQ(SampleWindow::ifOpen(), nullptr);
    // instance() after a close builds a new window, whose log holds only its own "open".
    EXPECT_EQ(SampleWindow::instance().log, (Log{"open"})) << "a fresh window with a fresh log";
}

TEST(WindowTest, ProgramHeightEscapesTheLimitsAndResizedComesOnlyForRealChanges) {
    Harness h;
    SampleWindow& w = SampleWindow::instance();
    w.log.clear();
    w.MinHeight = w.MaxHeight = 200;
    w.Height = 400;
    // Setting the same height again logs no second "resized 400".
    w.Height = 400;
    w.Height = 100;
    // Both limits are 200, yet a height set by the program is kept as given.
    EXPECT_EQ(w.Height.get(), 100);
    EXPECT_EQ(w.log, (Log{"resized 400", "resized 100"}));
}

TEST(WindowTest, LockedControlsFollowTheWindowEdges) {
    Harness h;
    SampleWindow& w = SampleWindow::instance();
    h.resize(w, 220, 130);
    EXPECT_EQ(w.background->Height.get(), 145) << "locked top and bottom: shrinks";
    // 150 - 70 = 80, since the window lost 70 in height.
    EXPECT_EQ(w.ok->Top.get(), 80) << "locked bottom: moves";
    EXPECT_EQ(w.body->Top.get(), 40) << "locked top only: stays";
    h.resize(w, 220, 200);
    EXPECT_EQ(w.background->Height.get(), 215);
    EXPECT_EQ(w.ok->Top.get(), 150);
}

TEST(WindowTest, QuitClosesEveryWindowAndARefusalStopsIt) {
    Harness h;
    QuitApp app;
    SampleWindow& w = SampleWindow::instance();
    w.refuseClose = true;
    app.Quit();
    // A refused close stops the whole Quit: the loop keeps running and the window stays.
    EXPECT_FALSE(h.platform().loopExited);
    EXPECT_NE(SampleWindow::ifOpen(), nullptr);
    w.refuseClose = false;
    app.Quit();
    EXPECT_TRUE(h.platform().loopExited);
    EXPECT_EQ(SampleWindow::ifOpen(), nullptr);
}

TEST(WindowTest, QuitCalledFromAWindowsOwnCloseClosesItOnce) {
    Harness h;
    QuitApp app;
    int closes = 0;
    Closing::instance().closes = &closes;
    // Opens a second window, so Quit has another window to close and the registry must end up
    // empty.
    SampleWindow::instance();
    h.closeBox(Closing::instance());
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(h.platform().loopExited);
    EXPECT_EQ(WindowRegistry::openWindows().size(), 0u);
}

TEST(WindowTest, QuitAppleEventQuitsUnlessHandled) {
    Harness h;
    struct Swallowing : Application {
        bool swallow = true;
        bool Event_HandleAppleEvent(const AppleEvent&, const std::string&, const std::string&) override {
            return swallow;
        }
    } app;
    h.appleEvent("aevt", "quit");
    // The handler returns true, so the quit event is treated as handled and the loop keeps
    // running.
    EXPECT_FALSE(h.platform().loopExited);
    app.swallow = false;
    h.appleEvent("aevt", "quit");
    EXPECT_TRUE(h.platform().loopExited);
}
