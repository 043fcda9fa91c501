/*
 * Tests how pointer input reaches the sample palette's handlers along three paths. The first is a
 * click synthesised by QTest. The second is the real pointer moved through the X server with
 * xsession. The third is drag-and-drop events built by hand and sent to the widget. The palette
 * records each handler call as a line in its log. The tests compare that log, with window-manager
 * resize lines removed by pointerEvents, against exact expected sequences.
 */
#include "QtSession.h"
#include "SampleWindows.h"
#include "XSession.h"
#include "qt/WindowWidget.h"

#include <QMimeData>
#include <QTest>

#include <algorithm>

namespace {

// True when any log entry equals the line exactly.
bool logged(const std::vector<std::string>& log, const std::string& line) {
    return std::find(log.begin(), log.end(), line) != log.end();
}

// What the pointer brought. The window manager's answers to the window's first geometry come when they
// come, and under load one may be taken for the user's resize: that is not these tests' business.
std::vector<std::string> pointerEvents(const std::vector<std::string>& log) {
    // Drops every line starting with "resized " and keeps all others in their order.
    std::vector<std::string> events;
    std::copy_if(log.begin(), log.end(), std::back_inserter(events),
                 [](const std::string& line) { return !line.starts_with("resized "); });
    return events;
}

class PointerInput : public QtTest {};

TEST_F(PointerInput, APressOnAHandlerlessLabelReachesThePlateBelowThenTheWindow) {
    SamplePalette& palette = shownSamplePalette();
    QTest::mouseClick(&widgetFor(palette), Qt::LeftButton, Qt::NoModifier, QPoint(40, 50));
    // The plate logs the point in its own coordinates, and the window in window coordinates, both
    // from the one click at 40,50.
    EXPECT_EQ(pointerEvents(palette.log), (std::vector<std::string>{"body down 30,10", "window down 40,50"}));
}

// Through the X server: the window keeps the pointer while the button is down.
TEST_F(PointerInput, AWindowFollowingAPressGetsTheDragOutsideItselfAndTheRelease) {
    SamplePalette& palette = shownSamplePalette();
    // With windowFollows set, the palette logs the drag and the release. The pointer then moves to
    // the left of the window, so the expected coordinates are negative.
    palette.windowFollows = true;
    const QRect frame = widgetFor(palette).geometry();
    // The screen positions below are built from frame, so the window must sit where the model's
    // Left and Top say.
    ASSERT_EQ(frame.topLeft(), QPoint(palette.Left, palette.Top)) << "the model knows where the window is";

    xsession::movePointer(frame.x() + 40, frame.y() + 50);
    xsession::setButton(true);
    // Each move waits for its log line before the next, so every position is delivered and logged
    // in order.
    ASSERT_TRUE(waitFor([&] { return logged(palette.log, "window down 40,50"); }));
    xsession::movePointer(frame.x() - 30, frame.y() + 60);
    ASSERT_TRUE(waitFor([&] { return logged(palette.log, "drag -30,60"); }));
    xsession::movePointer(frame.x() - 300, frame.y() + 350);
    ASSERT_TRUE(waitFor([&] { return logged(palette.log, "drag -300,350"); }));
    xsession::setButton(false);
    ASSERT_TRUE(waitFor([&] { return logged(palette.log, "up -300,350"); }));

    EXPECT_EQ(pointerEvents(palette.log),
              (std::vector<std::string>{"body down 30,10", "window down 40,50", "drag -30,60",
                                        "drag -300,350", "up -300,350"}));
    // -300 is the last pointer x relative to the window, read after the release.
    EXPECT_EQ(palette.MouseX(), -300) << "the live pointer, outside the window";
}

// For each case: refuse goes into refuseDrag, and withText chooses a text payload over a URL.
// taken is the expected acceptance of both the move and the drop, and log is the palette's exact
// log afterwards.
struct DropCase {
    const char* what;
    QPoint at;
    bool refuse;
    bool withText;
    bool taken;
    std::vector<std::string> log;
};

// The drag of another application, as Qt hands it to the widget.
TEST_F(PointerInput, TextDropsAreTakenAsCopiesWhereTheDispatcherSays) {
    // The text is set as "one\ntwo" but logged as "one\rtwo". A payload without text still gives a
    // drop, logged with empty text. A point with no target gives an empty log.
    const DropCase cases[] = {
        {"over a drop target", {40, 50}, false, true, true, {"drag one\rtwo", "drop one\rtwo"}},
        {"refused by DragEnter", {40, 50}, true, true, false, {"drag one\rtwo"}},
        {"without text", {40, 50}, false, false, true, {"drag without text", "drop "}},
        {"over no target", {40, 150}, false, true, false, {}},
    };
    for (const auto& c : cases) {
        SamplePalette& palette = shownSamplePalette();
        palette.refuseDrag = c.refuse;
        QMimeData data;
        if (c.withText)
            data.setText("one\ntwo");
        else
            data.setUrls({QUrl("file:///tmp/x")});
        WindowWidget& widget = widgetFor(palette);

        QDragEnterEvent enter(c.at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        enter.setDropAction(Qt::MoveAction);
        QCoreApplication::sendEvent(&widget, &enter);
        // The enter is expected to be accepted in every case, even when refused or over no target.
        EXPECT_TRUE(enter.isAccepted()) << c.what << ": Qt sends the moves only after a taken enter";
        QDragMoveEvent move(c.at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        move.setDropAction(Qt::MoveAction);
        QCoreApplication::sendEvent(&widget, &move);
        EXPECT_EQ(move.isAccepted(), c.taken) << c.what;
        QDropEvent drop(c.at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        drop.setDropAction(Qt::MoveAction);
        QCoreApplication::sendEvent(&widget, &drop);
        EXPECT_EQ(drop.isAccepted(), c.taken) << c.what;
        if (c.taken) {
            EXPECT_EQ(drop.dropAction(), Qt::CopyAction) << c.what << ": a move would delete the source";
        }
        EXPECT_EQ(palette.log, c.log) << c.what;
        // The log is compared exactly for each case, so no case may keep the previous case's
        // palette.
        forgetWindows();
    }
}

} // namespace
