/*
 * Checks how the program's timers and errors fit into Qt's event loop, on the sample palette
 * clicked at (40, 50). A single 1 ms timer armed inside a mouse handler fires only after the
 * handler returns. A repeating timer is held back while a modal message dialog runs its own loop,
 * then goes on. An exception thrown out of a handler ends the process with its message before any
 * window is told it closes.
 */
#include "QtSession.h"
#include "SampleWindows.h"
#include "framework/MessageDialog.h"
#include "qt/WindowWidget.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <stdexcept>

namespace {

using Log = std::vector<std::string>;

class EventLoopOnQt : public QtTest {
  protected:
    // Clicks the palette's native widget, which the tests reach through the MouseDown they set on
    // the palette's body.
    void click(SamplePalette& palette) {
        QTest::mouseClick(&widgetFor(palette), Qt::LeftButton, Qt::NoModifier, QPoint(40, 50));
    }
};

TEST_F(EventLoopOnQt, AOneMillisecondTimerArmedInAHandlerRunsAfterItReturns) {
    SamplePalette& palette = shownSamplePalette();
    palette.body->MouseDown = [&](int, int) {
        palette.timer->Mode = Timer::ModeSingle; // Mode before Period, as the program does
        palette.timer->Period = 1;
        palette.timer->Reset();
        // Even when Qt's events are processed here, the timer must not run yet: the log has to
        // read the handler's line first.
        settle(20); // even if Qt's events are processed inside a handler
        palette.log.push_back("handler returns");
        return true;
    };
    click(palette);
    ASSERT_TRUE(waitFor([&] { return palette.log.size() == 2; }, 1000));
    EXPECT_EQ(palette.log, (Log{"handler returns", "timer"}));
    settle(50);
    // Waits a further 50 ms after both entries arrived; a third would mean the single timer fired
    // again.
    EXPECT_EQ(palette.log.size(), 2u) << "a single timer runs once";
}

TEST_F(EventLoopOnQt, TimersWaitWhileAModalDialogIsUpAndRunAfterIt) {
    SamplePalette& palette = shownSamplePalette();
    palette.timer->Mode = Timer::ModeMultiple;
    palette.timer->Period = 5;
    palette.body->MouseDown = [&](int, int) {
        MessageDialog question;
        question.Message = "Sure?";
        question.ShowModal();
        palette.log.push_back("answered");
        return true;
    };
    // Before any click, the timer's own entries show that it runs; they are cleared so that the
    // first entry after the click tells what ran during the dialog.
    ASSERT_TRUE(waitFor([&] { return !palette.log.empty(); }));
    palette.log.clear();

    // Set up before the click, because the click returns only once the dialog is answered; the
    // callback presses the message box's default button.
    whenModalDialog([](QWidget& dialog) { static_cast<QMessageBox&>(dialog).defaultButton()->click(); }, 200);
    click(palette);
    ASSERT_FALSE(palette.log.empty());
    EXPECT_EQ(palette.log.front(), "answered") << "no timer action inside the dialog's loop";
    ASSERT_TRUE(waitFor([&] { return palette.log.size() >= 3; }, 1000)) << "the timer goes on afterwards";
    EXPECT_EQ(palette.log[1], "timer");
}

// A window that says when it closes.
class Doomed : public SamplePalette {
  public:
    void Event_Close() override { std::fputs("closed\n", stderr); }
};

TEST(UnhandledException, EndsTheProgramWithItsMessageAndNoCloseEvents) {
    // The threadsafe style runs the death test in a freshly started copy of the test binary.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            Doomed& window = static_cast<Doomed&>(WindowRegistry::adopt(std::make_unique<Doomed>()));
            window.construct();
            window.Visible = true;
            window.body->MouseDown = [](int, int) -> bool {
                // The expected stderr must end with this message, so neither "closed" from
                // Event_Close nor "still running" may follow it, and the exit code must be
                // EXIT_FAILURE, not 0 or 2.
                throw std::out_of_range("index 151 beyond 150");
            };
            if (!QTest::qWaitForWindowExposed(&widgetFor(window))) std::exit(2);
            QTest::mouseClick(&widgetFor(window), Qt::LeftButton, Qt::NoModifier, QPoint(40, 50));
            std::fputs("still running\n", stderr);
            std::exit(0);
        },
        ::testing::ExitedWithCode(EXIT_FAILURE), "unhandled exception: index 151 beyond 150\n$");
}

} // namespace
