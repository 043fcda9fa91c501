#include "QtSession.h"
#include "SampleWindows.h"
#include "XSession.h"
#include "qt/WindowWidget.h"

#include <QGuiApplication>
#include <QTest>
#include <QToolTip>
#include <QWindow>

#include <algorithm>

namespace {

class FloatingWindow : public QtTest {};

// The palette's reason to be: the user clicks where the text should go, then on a plate; the focus
// must stay where it was for the paste.
TEST_F(FloatingWindow, AClickOnItLeavesTheFocusWhereTheUserWasTyping) {
    SampleEditor& editor = SampleEditor::instance();
    editor.Visible = true;
    WindowWidget& editorWidget = widgetFor(editor);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editorWidget));
    editorWidget.activateWindow();
    ASSERT_TRUE(waitFor([&] { return QGuiApplication::focusWindow() == editorWidget.windowHandle(); }));
    ASSERT_TRUE(waitFor([&] { return xsession::activeWindow() == editorWidget.winId(); }));

    SamplePalette& palette = SamplePalette::instance();
    palette.Visible = true;
    WindowWidget& paletteWidget = widgetFor(palette);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&paletteWidget));
    const QRect frame = paletteWidget.geometry();
    for (int click = 0; click < 3; ++click) {
        xsession::movePointer(frame.x() + 40, frame.y() + 50);
        xsession::setButton(true);
        xsession::setButton(false);
        ASSERT_TRUE(waitFor([&] { return palette.log.size() == 2u * (click + 1); })) << "the click arrives";
        ASSERT_TRUE(caughtUp(paletteWidget.winId()));
        EXPECT_EQ(QGuiApplication::focusWindow(), editorWidget.windowHandle()) << "click " << click;
        EXPECT_EQ(xsession::activeWindow(), editorWidget.winId()) << "click " << click;
    }
    EXPECT_EQ(palette.log.front(), "body down 30,10");
}

TEST_F(FloatingWindow, ShowsHelpTagsThoughItIsNeverActive) {
    SamplePalette& palette = SamplePalette::instance();
    palette.body->HelpTag = "Click to paste.\rDrop a text to keep it.";
    palette.Visible = true;
    WindowWidget& widget = widgetFor(palette);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    ASSERT_FALSE(widget.isActiveWindow());

    // Over the label, which has no tag of its own and lets the pointer through to the plate.
    const QRect frame = widget.geometry();
    xsession::movePointer(frame.x() + 100, frame.y() + 20);
    settle(50);
    xsession::movePointer(frame.x() + 100, frame.y() + 55);
    ASSERT_TRUE(waitFor([] { return QToolTip::isVisible(); }));
    EXPECT_TRUE(QToolTip::text().contains("Click to paste.\nDrop a text to keep it."))
        << QToolTip::text().toStdString();
}

} // namespace
