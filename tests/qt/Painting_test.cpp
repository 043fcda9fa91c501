/*
 * Paints one fixed window and checks the screen pixel by pixel. The window holds a rectangle with
 * a two-colour border, a 3 by 1 picture, a two-pixel line, a two-line label and a hidden container
 * with a child. Each test takes the widget of Drawing::instance(), waits until the window is
 * exposed and the plate's fill has reached the screen, and then reads pixels. The pixels come from
 * a grab of the window, from a whole-screen capture by another program, or, in the last test, from
 * a grab after the model has been changed.
 */
#include "QtSession.h"
#include "framework/Canvas.h"
#include "framework/Label.h"
#include "framework/Line.h"
#include "framework/Rectangle.h"
#include "framework/Window.h"
#include "framework/WindowRegistry.h"
#include "qt/WindowWidget.h"

#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTest>

namespace {

// Used as the window's back colour, so it is what expectDrawingShown expects wherever nothing
// paints, such as the transparent picture pixel and the hidden container's child.
constexpr Color white(255, 255, 255);

// expectDrawingShown checks these controls at fixed coordinates, so a change to any Place, width
// or colour here needs the matching change in its table.
class Drawing : public Window, public SingleInstance<Drawing> {
  public:
    static constexpr const char* ClassName = "Drawing";
    Drawing() : Window(ClassName) {}
    void Layout() override {
        Width = 200;
        Height = 160;
        HasBackColor = true;
        BackColor = white;
        Left = 50;
        Top = 50;
    }
    void CreateControls() override {
        auto& plate = add<Rectangle>("Plate");
        // The plate covers x 10 to 49 and y 10 to 39. With a border of 2, the checks at 11,11 and
        // 48,38 fall inside the two borders. At the corner 49,10 both borders meet, and the test
        // expects the bottom-right green to win there.
        plate.Place(10, 10, 40, 30);
        plate.FillColor = Color(0, 0, 255);
        plate.BorderWidth = 2;
        plate.TopLeftColor = Color(255, 0, 0);
        plate.BottomRightColor = Color(0, 255, 0);

        auto& marker = add<Canvas>("Marker");
        // Each picture pixel maps to one screen pixel, at x 60, 61 and 62 on row 10. The checks
        // expect them to show as opaque, fully transparent and half transparent.
        marker.Place(60, 10, 3, 1);
        marker.Backdrop =
            std::make_shared<Picture>(3, 1, std::vector<std::uint32_t>{0xFFFF0000, 0x00000000, 0x800000FF});

        auto& line = add<Line>("Line");
        line.X1 = 10;
        line.Y1 = 60;
        line.X2 = 100;
        line.Y2 = 60;
        // The checks expect the second pixel of the width to lie above Y1, on row 59, and row 62
        // to stay white.
        line.BorderWidth = 2;
        line.LineColor = Color(0, 128, 0);

        auto& text = add<Label>("Text");
        text.Place(10, 80, 150, 60);
        // The carriage return is the line break that expectDrawingShown checks for. It expects ink
        // in rows 80 to 99 and 101 to 125, and none from 130 down.
        text.Text = "Un\rDeux";
        text.TextSize = 20;

        auto& tab = add<Rectangle>("Tab");
        tab.Place(120, 10, 30, 30);
        // InTab's Parent is this hidden rectangle, so InTab at 130,20 must not paint.
        // ChangesOfTheModelAreRepainted shows InTab black once Tab becomes visible.
        tab.Visible = false;
        auto& inTab = add<Rectangle>("InTab");
        inTab.Place(125, 15, 10, 10);
        inTab.FillColor = Color(0, 0, 0);
        inTab.Parent = &tab;
    }
};

QColor at(const QImage& image, int x, int y) {
    return image.pixelColor(x, y);
}

// What the X server shows of the window.
QImage screenshot(WindowWidget& widget) {
    // grabWindow reads what the window system shows, not what the widget would render, so a paint
    // that never reaches the screen fails the checks.
    return widget.screen()->grabWindow(widget.winId()).toImage();
}

// The first paint has reached the screen once the plate shows its fill.
bool firstPaintShown(WindowWidget& widget) {
    // Exposure alone does not mean the paint has arrived, so this polls until the plate's centre
    // turns blue.
    return waitFor([&] { return at(screenshot(widget), 30, 25) == QColor(0, 0, 255); });
}

// Both band edges are inclusive. Any pixel with a lightness below 100 counts as ink, and a band
// without such a pixel gives false.
bool inkIn(const QImage& image, QRect band) {
    for (int y = band.top(); y <= band.bottom(); ++y)
        for (int x = band.left(); x <= band.right(); ++x)
            if (image.pixelColor(x, y).lightness() < 100) return true;
    return false;
}

// The drawing as the screen shows it, from the window's top left corner.
void expectDrawingShown(const QImage& image) {
    struct Expected {
        const char* what;
        QPoint where;
        QColor colour;
    };
    const Expected pixels[] = {
        {"rectangle fill", {30, 25}, QColor(0, 0, 255)},
        {"top-left border", {11, 11}, QColor(255, 0, 0)},
        {"bottom-right border", {48, 38}, QColor(0, 255, 0)},
        {"corner shared by the two borders", {49, 10}, QColor(0, 255, 0)},
        {"opaque picture pixel", {60, 10}, QColor(255, 0, 0)},
        {"transparent picture pixel", {61, 10}, QColor(255, 255, 255)},
        {"line", {50, 60}, QColor(0, 128, 0)},
        {"line, second pixel of its width", {50, 59}, QColor(0, 128, 0)},
        {"beside the line", {50, 62}, QColor(255, 255, 255)},
        {"control of a hidden container", {130, 20}, QColor(255, 255, 255)},
    };
    for (const auto& p : pixels)
        EXPECT_EQ(at(image, p.where.x(), p.where.y()), p.colour) << p.what;
    // Pixel 62 is the half transparent picture pixel. A red near 127 with full blue means it was
    // blended over the white background rather than replacing it. The tolerance allows for
    // rounding.
    const QColor blended = at(image, 62, 10);
    EXPECT_NEAR(blended.red(), 127, 2) << "half transparent blue over white";
    EXPECT_EQ(blended.blue(), 255);

    EXPECT_TRUE(inkIn(image, QRect(10, 80, 150, 20))) << "first line";
    EXPECT_TRUE(inkIn(image, QRect(10, 101, 150, 25))) << "a carriage return breaks the line";
    EXPECT_FALSE(inkIn(image, QRect(10, 130, 150, 25))) << "nothing below the second line";
}

class QtPainting : public QtTest {};

TEST_F(QtPainting, ControlsArePaintedFromTheModelInStackingOrder) {
    Drawing& drawing = Drawing::instance();
    WindowWidget& widget = widgetFor(drawing);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    ASSERT_TRUE(firstPaintShown(widget));
    expectDrawingShown(screenshot(widget));
}

// As another program sees the screen.
TEST_F(QtPainting, AScreenshotOfTheWholeScreenShowsTheDrawing) {
    Drawing& drawing = Drawing::instance();
    WindowWidget& widget = widgetFor(drawing);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    ASSERT_TRUE(firstPaintShown(widget));
    // import writes a PNG of the root window to its standard output. This needs ImageMagick's
    // import on the PATH.
    QProcess import;
    import.start(QStringLiteral("import"),
                 {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("png:-")});
    ASSERT_TRUE(import.waitForFinished(20000)) << "ImageMagick's import (Debian: imagemagick) did not run";
    ASSERT_EQ(import.exitCode(), 0) << import.readAllStandardError().toStdString();
    const QImage screen = QImage::fromData(import.readAllStandardOutput(), "PNG");
    // A size equal to the screen's shows that the whole root window was captured before it is
    // cropped.
    ASSERT_EQ(screen.size(), widget.screen()->size());
    // The crop starts at the widget's global top-left, so window coordinates in expectDrawingShown
    // match.
    expectDrawingShown(screen.copy(QRect(widget.mapToGlobal(QPoint(0, 0)), widget.size())));
}

TEST_F(QtPainting, ChangesOfTheModelAreRepainted) {
    Drawing& drawing = Drawing::instance();
    WindowWidget& widget = widgetFor(drawing);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    ASSERT_TRUE(firstPaintShown(widget));
    // Only model properties are assigned here, with no explicit repaint. The test needs the widget
    // to notice and repaint by itself, and waits for the yellow fill to appear.
    drawing.control<Rectangle>("Plate").FillColor = Color(255, 255, 0);
    drawing.control<Rectangle>("Tab").Visible = true;
    EXPECT_TRUE(waitFor([&] { return at(screenshot(widget), 30, 25) == QColor(255, 255, 0); }));
    // Read without waiting, once the fill change has shown on screen.
    EXPECT_EQ(at(screenshot(widget), 130, 20), QColor(0, 0, 0));
}

} // namespace
