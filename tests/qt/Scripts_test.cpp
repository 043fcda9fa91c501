#include "QtSession.h"
#include "SampleWindows.h"
#include "XSession.h"
#include "framework/System.h"
#include "qt/WindowWidget.h"

#include <QGuiApplication>
#include <QTest>
#include <QWindow>

namespace {

class QtScripts : public QtTest {};

// The program's day: the user types elsewhere; the program comes to the front for its editor while
// the palette floats, then hands the front back and pastes there.
TEST_F(QtScripts, FrontHideAndPasteMoveTheFocusBetweenUsAndTheOtherApplication) {
    SamplePalette& palette = SamplePalette::instance();
    palette.Visible = true;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widgetFor(palette)));
    SampleEditor& editor = SampleEditor::instance();
    editor.Visible = true;
    WindowWidget& editorWidget = widgetFor(editor);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editorWidget));
    const unsigned long other = xsession::openOtherApplication();
    ASSERT_NE(other, 0u);

    RunScript(168, {std::string("Quillobanks")});
    EXPECT_TRUE(waitFor([&] { return xsession::activeWindow() == editorWidget.winId(); }))
        << "the editor, not the palette, which takes no focus";
    EXPECT_TRUE(waitFor([&] { return QGuiApplication::focusWindow() == editorWidget.windowHandle(); }));

    RunScript(170, {std::string("Quillobanks")});
    EXPECT_TRUE(waitFor([&] { return xsession::activeWindow() == other; }));
    EXPECT_TRUE(palette.Visible.get());
    EXPECT_TRUE(widgetFor(palette).isVisible()) << "the palette stays on screen";

    SetClipboardText("Bonjour");
    RunScript(169);
    EXPECT_TRUE(xsession::pasteTypedInto(other));
}

} // namespace
