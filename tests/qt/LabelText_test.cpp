#include "QtSession.h"
#include "framework/Label.h"
#include "framework/Window.h"
#include "framework/WindowRegistry.h"
#include "qt/ControlPainter.h"
#include "qt/LabelText.h"
#include "qt/LineBeginning.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTextBoundaryFinder>
#include <QWidget>

#include <optional>
#include <string>

namespace {

class Labels : public Window, public SingleInstance<Labels> {
  public:
    static constexpr const char* ClassName = "Labels";
    Labels() : Window(ClassName) {}
    // As wide as a plate's row.
    void CreateControls() override { add<Label>("Label").Place(0, 0, 160, 20); }
};

const QString ellipsis(QChar(0x2026));
const QString longName = QStringLiteral("A rather long plate name that will not fit in its row");

class LabelTextTest : public QtTest {
  protected:
    Label& label = Labels::instance().control<Label>("Label");

    QStringList shownLines() {
        const LabelText drawn = labelText(label, QApplication::font());
        const QStringList lines = drawn.text.split(QLatin1Char('\n'));
        for (const QString& line : lines)
            EXPECT_LE(QFontMetrics(drawn.font).horizontalAdvance(line), label.Width) << line.toStdString();
        return lines;
    }
};

TEST_F(LabelTextTest, ASingleLineTooWideShowsItsBeginningAndEndsWithAnEllipsis) {
    for (const int align : {Label::AlignLeft, Label::AlignCenter, Label::AlignRight}) {
        label.TextAlign = align;
        label.Text = longName.toStdString();
        const QStringList lines = shownLines();
        ASSERT_EQ(lines.size(), 1);
        EXPECT_TRUE(lines[0].startsWith(QStringLiteral("A rather"))) << lines[0].toStdString();
        EXPECT_TRUE(lines[0].endsWith(ellipsis)) << lines[0].toStdString();
    }
}

TEST_F(LabelTextTest, ASingleLineLabelEndsOnlyItsTooWideLines) {
    label.Text = "Short";
    EXPECT_EQ(shownLines(), QStringList{QStringLiteral("Short")});

    label.Text = "Found:\r" + longName.toStdString() + "\rOK?";
    const QStringList lines = shownLines();
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], QStringLiteral("Found:"));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("A rather")) && lines[1].endsWith(ellipsis));
    EXPECT_EQ(lines[2], QStringLiteral("OK?"));
}

TEST_F(LabelTextTest, AMultiLineLabelWrapsItsWholeText) {
    label.Multiline = true;
    label.Text = longName.toStdString();
    const LabelText drawn = labelText(label, QApplication::font());
    EXPECT_EQ(drawn.text, longName);
    EXPECT_TRUE(drawn.flags & Qt::TextWordWrap);
}

// The first and last rows of an image that hold ink; none when it has no ink.
std::optional<std::pair<int, int>> inkRows(const QImage& image) {
    std::optional<std::pair<int, int>> rows;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).lightness() < 160) {
                rows = std::pair{rows ? rows->first : y, y};
                break;
            }
    return rows;
}

// The label as the window paints it, alone in an image of its size, with `defaultFont` for the window's.
QImage painted(Label& label, const QFont& defaultFont) {
    QWidget widget;
    widget.setFont(defaultFont);
    QImage image(label.Width, label.Height, QImage::Format_RGB32);
    QPainter painter(&image);
    paintWindow(painter, Labels::instance(), widget);
    return image;
}

// The same text in the same font with room all around: all of its ink.
QImage unclipped(const Label& label, const QFont& defaultFont) {
    const LabelText drawn = labelText(label, defaultFont);
    QImage image(label.Width, 4 * label.Height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(drawn.font);
    painter.drawText(QRect(0, label.Height, label.Width, 2 * label.Height), drawn.flags, drawn.text);
    return image;
}

QFont inPixels(int size) {
    QFont font = QApplication::font();
    font.setPixelSize(size);
    return font;
}

TEST_F(LabelTextTest, AOneLineLabelShowsAccentsOfCapitalsAndDescendersWhole) {
    struct Case {
        const char* text;
        int textSize = 0;
        QFont defaultFont = QApplication::font();
        int height = 20;
        bool multiline = false;
        // Where the font is too large for the label: the line is made no smaller than it must.
        int leastInkRows = 0;
    };
    const Case cases[] = {
        {.text = "\xC3\x89\xC3\x88\xC3\x80\xC3\x94 \xC3\x87 \xC3\x82ge \xC3\x91"},
        {.text = "\xC3\x85gjpqy \xC3\x89t\xC3\xA9"},
        // A one-character plate's large letter.
        {.text = "\xC3\x89", .textSize = 16},
        {.text = "g", .textSize = 16},
        {.text = "\xC3\x85\xC3\x89\xC3\x91 gjpqy", .defaultFont = inPixels(26), .leastInkRows = 18},
        // A multi-line label one line high, as the About window's addresses.
        {.text = "\xC3\x85gjpqy", .textSize = 12, .height = 14, .multiline = true, .leastInkRows = 12},
    };
    label.TextAlign = Label::AlignCenter;
    for (const Case& c : cases) {
        label.Text = c.text;
        label.TextSize = c.textSize;
        label.Height = c.height;
        label.Multiline = c.multiline;
        const auto shown = inkRows(painted(label, c.defaultFont));
        const auto whole = inkRows(unclipped(label, c.defaultFont));
        ASSERT_TRUE(shown && whole) << c.text;
        EXPECT_EQ(shown->second - shown->first, whole->second - whole->first) << c.text << ": ink cut";
        EXPECT_GE(shown->second - shown->first + 1, c.leastInkRows) << c.text;
    }
}

// Only what the label's lines can show is read: the line after a huge one lies beyond it.
TEST_F(LabelTextTest, AHugeLineIsElidedFromItsBeginning) {
    label.Text = "Nom " + std::string(16 << 20, 'x') + "\rFin";
    const QStringList lines = shownLines();
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Nom xx"))) << lines[0].left(40).toStdString();
    EXPECT_TRUE(lines[0].endsWith(ellipsis)) << lines[0].right(40).toStdString();
}

// Cut where the user sees a character end, and short enough to cost little whatever the line's length.
TEST(LineBeginningTest, ALongLineKeepsAWholeBeginningOfBoundedLength) {
    constexpr int width = 160;
    struct Case {
        const char* what;
        std::string character;
    };
    const Case cases[] = {
        {"ASCII", "a"},
        {"precomposed accents", "\xC3\xA9"},
        {"letters with combining accents", "e\xCC\x81"},
        {"a letter with many combining marks", "o\xCC\x81\xCC\x88\xCC\xA7\xCC\x83"},
        {"surrogate pairs", "\xF0\x9F\x98\x80"},
        {"mixed", "a\xF0\x9F\x98\x80"
                  "e\xCC\x81\xC3\xA9 "},
    };
    for (const Case& c : cases) {
        // Each shift puts the end of the bounded beginning at another place within a character.
        for (std::size_t shift = 0; shift < 7; ++shift) {
            std::string line(shift, 'x');
            while (line.size() < 64 * 1024)
                line += c.character;
            SCOPED_TRACE(std::string(c.what) + ", shifted by " + std::to_string(shift));
            const LineBeginning beginning = lineBeginning(line, width);
            EXPECT_TRUE(beginning.cut);
            EXPECT_LE(beginning.text.size(), 4 * width);
            EXPECT_GE(beginning.text.size(), width) << "too short to fill the label";
            const QString whole = QString::fromStdString(line);
            ASSERT_TRUE(whole.startsWith(beginning.text));
            QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, whole);
            characters.setPosition(beginning.text.size());
            EXPECT_TRUE(characters.isAtBoundary()) << "cut inside a character";
        }
    }
    const LineBeginning shortLine = lineBeginning("Caf\xC3\xA9", width);
    EXPECT_FALSE(shortLine.cut);
    EXPECT_EQ(shortLine.text, QStringLiteral("Caf\u00E9"));
}

} // namespace
