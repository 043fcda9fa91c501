#include "QtSession.h"
#include "SampleWindows.h"
#include "TargetProgram.h"
#include "XSession.h"
#include "framework/System.h"
#include "qt/WindowWidget.h"

#include <QTest>

#include <algorithm>

namespace {

bool logged(const std::vector<std::string>& log, const std::string& line) {
    return std::find(log.begin(), log.end(), line) != log.end();
}

// Another program on the display, and our floating window beside it.
class OtherApplication : public QtTest {};

// The program's road of a paste: the user types in another application, then clicks a plate.
TEST_F(OtherApplication, AClickThatRunsThePasteScriptTypesTheClipboardWhereTheUserWasTyping) {
    SamplePalette& palette = shownSamplePalette();
    palette.body->MouseDown = [](int, int) {
        SetClipboardText("Bonjour, à bientôt");
        RunScript(169);
        return true;
    };
    TargetProgram target(QString{});
    ASSERT_NE(target.window(), 0u);
    ASSERT_TRUE(xsession::activate(target.window()));

    const QPoint plate = widgetFor(palette).mapToGlobal(QPoint(60, 55));
    xsession::movePointer(plate.x(), plate.y());
    xsession::setButton(true);
    xsession::setButton(false);
    EXPECT_TRUE(waitFor([&] { return target.text() == "Bonjour, à bientôt"; }))
        << target.text().value_or("(no answer)");
}

// Real drag and drop between two programs: the other one drags its selected text, the user lets go
// over a plate.
TEST_F(OtherApplication, TextDraggedFromItOntoAPlateArrivesAndItKeepsItsText) {
    SamplePalette& palette = shownSamplePalette();
    TargetProgram target(QStringLiteral("Texte glissé"));
    ASSERT_NE(target.window(), 0u);
    const auto field = target.field();
    ASSERT_TRUE(field.has_value());

    const QPoint from = field->center();
    const QPoint to = widgetFor(palette).mapToGlobal(QPoint(60, 55));
    xsession::movePointer(from.x(), from.y());
    xsession::setButton(true);
    // The hand moves in steps; each one is a round of messages between the two programs.
    constexpr int steps = 10;
    for (int step = 1; step <= steps; ++step) {
        const QPoint at = from + (to - from) * step / steps;
        xsession::movePointer(at.x(), at.y());
        settle(20);
    }
    // The source sends no new position while the answer to its last one is on the way, and drops the
    // moves made meanwhile: on a loaded machine the last step can be lost so. The hand rests over the
    // plate, trembling by a pixel, until the plate sees the drag.
    bool trembled = false;
    ASSERT_TRUE(waitFor([&] {
        if (logged(palette.log, "drag Texte glissé")) return true;
        trembled = !trembled;
        xsession::movePointer(to.x() + (trembled ? 1 : 0), to.y());
        return false;
    })) << "DragEnter sees the text";
    xsession::setButton(false);
    ASSERT_TRUE(waitFor([&] { return logged(palette.log, "drop Texte glissé"); }));
    EXPECT_EQ(target.text().value_or("(no answer)"), "Texte glissé") << "dropped as a copy, not moved";
}

} // namespace
