#include "QtSession.h"
#include "framework/Label.h"
#include "framework/Window.h"
#include "framework/WindowRegistry.h"
#include "qt/LabelText.h"

#include <QApplication>
#include <QFontMetrics>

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

} // namespace
