/*
 * Checks that a window's model and its Qt widget stay in step: heights the program sets, resizes
 * and moves made from outside, a sheet held on its parent's top edge, and the close box. Each test
 * takes the palette shown with an empty log, acts on the model or on the X window, and waits until
 * the other side matches. caughtUp then proves that the window manager's late answers have been
 * handled, so a log entry missing after it is truly missing.
 */
#include "QtSession.h"
#include "SampleWindows.h"
#include "XSession.h"
#include "qt/WindowWidget.h"

#include <QPointer>
#include <QTest>
#include <QWindow>

namespace {

using Log = std::vector<std::string>;

class QtWindows : public QtTest {
  protected:
    // Clears the log so that a test's expectations see only the entries its own steps caused.
    SamplePalette& shownPalette() {
        SamplePalette& palette = shownSamplePalette();
        palette.log.clear();
        return palette;
    }
};

// A sheet like the welcome window: no frame, no handlers.
class SampleSheet : public Window, public SingleInstance<SampleSheet> {
  public:
    static constexpr const char* ClassName = "SampleSheet";
    SampleSheet() : Window(ClassName) {}
    void Layout() override {
        Width = 190;
        Height = 150;
        Visible = false;
    }
};

TEST_F(QtWindows, AHeightTheProgramSetsEscapesTheLimitsAndStays) {
    SamplePalette& palette = shownPalette();
    WindowWidget& widget = widgetFor(palette);
    palette.Height = 450; // MaxHeight is 300
    ASSERT_TRUE(waitFor([&] { return widget.height() == 450; }));
    ASSERT_TRUE(caughtUp(widget.winId())); // the window manager's answers
    EXPECT_EQ(widget.height(), 450);
    EXPECT_EQ(palette.Height, 450);
    // Set below the minimum and replaced at once; the log still records 100, so the model passes
    // every value it is given on to the widget.
    palette.Height = 100; // MinHeight is 130
    palette.Height = 160;
    ASSERT_TRUE(waitFor([&] { return widget.height() == 160; }));
    ASSERT_TRUE(caughtUp(widget.winId()));
    EXPECT_EQ(palette.Height, 160);
    EXPECT_EQ(palette.log, (Log{"resized 450", "resized 100", "resized 160"}))
        << "late answers are no resizes";
}

TEST_F(QtWindows, ResizesFromOutsideReachTheModelOnce) {
    SamplePalette& palette = shownPalette();
    WindowWidget& widget = widgetFor(palette);
    // Acts on the X window directly, as a drag of the frame would, so the change reaches the
    // palette only through the widget.
    xsession::resizeWindow(widget.winId(), 220, 260);
    ASSERT_TRUE(waitFor([&] { return palette.Height == 260; }));
    // After this, any second resize echoed back by the window manager would already be in the log.
    ASSERT_TRUE(caughtUp(widget.winId()));
    EXPECT_EQ(palette.log, (Log{"resized 260"}));
    EXPECT_EQ(widget.height(), 260);
}

TEST_F(QtWindows, MovesFromOutsideReachTheModel) {
    SamplePalette& palette = shownPalette();
    WindowWidget& widget = widgetFor(palette);
    widget.windowHandle()->setPosition(300, 150); // as a window manager's move does, behind the model's back
    ASSERT_TRUE(waitFor([&] { return palette.Left == 300 && palette.Top == 150; }));
}

TEST_F(QtWindows, ASheetShowsWithItsParentOnItsTopEdgeAndFollowsIt) {
    SamplePalette& palette = SamplePalette::instance();
    SampleSheet& sheet = SampleSheet::instance();
    sheet.ShowWithin(palette); // the palette is still hidden
    EXPECT_TRUE(sheet.Visible.get());
    settle(50);
    EXPECT_FALSE(widgetFor(sheet).isVisible());

    palette.Visible = true;
    WindowWidget& widget = widgetFor(sheet);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    const auto attached = [&] {
        // The sheet is centred across the palette's width, (220 - 190) / 2 = 15, and shares its
        // top edge; for a palette at Left 100 the sheet sits at Left 115.
        return widget.geometry() == QRect(palette.Left + (220 - 190) / 2, palette.Top, 190, 150) &&
               sheet.Left == palette.Left + 15 && sheet.Top.get() == palette.Top.get();
    };
    EXPECT_TRUE(waitFor(attached));
    EXPECT_TRUE(waitFor([&] { return widget.isActiveWindow(); })) << "a sheet takes the focus";

    palette.Left = 100;
    palette.Top = 200;
    EXPECT_TRUE(waitFor(attached));
    // Hiding the parent hides the sheet's widget, but the sheet's own Visible stays true, so the
    // sheet shows again with its parent.
    palette.Visible = false;
    EXPECT_TRUE(waitFor([&] { return !widget.isVisible(); }));
    EXPECT_TRUE(sheet.Visible.get());
}

TEST_F(QtWindows, TheCloseBoxAsksTheWindowWhichDecides) {
    SamplePalette& palette = shownPalette();
    // A QPointer goes null once the widget is deleted, which lets the last check see the widget
    // go.
    QPointer<WindowWidget> widget = &widgetFor(palette);
    // With refuseClose set, the close box only asks the window; the widget stays shown and the
    // instance stays open.
    palette.refuseClose = true;
    widget->close();
    settle(50);
    EXPECT_EQ(palette.log, (Log{"close asked"}));
    EXPECT_TRUE(widget->isVisible());
    ASSERT_EQ(SamplePalette::ifOpen(), &palette);

    palette.refuseClose = false;
    widget->close();
    EXPECT_EQ(SamplePalette::ifOpen(), nullptr) << "closed and forgotten";
    EXPECT_TRUE(waitFor([&] { return widget.isNull(); })) << "its widget goes too";
}

} // namespace
