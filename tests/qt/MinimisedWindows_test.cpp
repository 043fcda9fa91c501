#include "LaterLaunch.h"
#include "QtSession.h"
#include "SampleWindows.h"
#include "XSession.h"
#include "framework/Application.h"
#include "qt/QtPlatform.h"
#include "qt/SoleInstance.h"
#include "qt/WindowKind.h"
#include "qt/WindowWidget.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

class MinimisedWindows : public QtTest {};

unsigned long idOf(const Window& window) {
    return widgetFor(window).winId();
}

bool shownAgain(const Window& window) {
    return waitFor([&] { return xsession::viewable(idOf(window)) && !xsession::minimised(idOf(window)); });
}

// There is no Dock to click on a minimised window: the calls from outside that stand for the Dock's icon
// show the program's windows again, the floating one included, which is in no task bar.
TEST_F(MinimisedWindows, ALaterLaunchAndTheTrayIconShowThemAgain) {
    ASSERT_TRUE(xsession::startSystemTray());
    Application app;
    const auto icon = std::make_shared<Picture>(2, 2, std::vector<std::uint32_t>(4, 0xFF3366CC));
    QTemporaryDir preferences;
    ASSERT_TRUE(preferences.isValid());
    const FolderItem storeFile(preferences.filePath(QStringLiteral("store")).toStdString());
    ASSERT_EQ(settleOnDesktop(platform(), "QbMinimisedWindows", icon, storeFile).outcome, DesktopStart::Outcome::Run);
    ASSERT_TRUE(waitFor([] { return xsession::dockedTrayIcon() != 0; }))
        << "no icon asked the tray for a place";

    SamplePalette& palette = shownSamplePalette();
    SampleEditor& editor = SampleEditor::instance();
    editor.Visible = true;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widgetFor(editor)));

    const std::pair<const char*, std::function<void()>> roads[] = {
        {"a later launch",
         [&] { EXPECT_EQ(laterLaunch(storeFile), SoleInstance::Outcome::HandedOver); }},
        {"the tray icon", [] { xsession::clickOn(xsession::dockedTrayIcon()); }},
    };
    for (const auto& [road, callFromOutside] : roads) {
        SCOPED_TRACE(road);
        for (const Window* window : {static_cast<Window*>(&palette), static_cast<Window*>(&editor)}) {
            xsession::minimise(idOf(*window));
            ASSERT_TRUE(waitFor([&] { return xsession::minimised(idOf(*window)); }))
                << window->className() << " not minimised";
        }
        callFromOutside();
        EXPECT_TRUE(shownAgain(palette)) << "the floating window stays minimised";
        EXPECT_TRUE(shownAgain(editor)) << "the document window stays minimised";
        EXPECT_TRUE(palette.Visible && editor.Visible);
    }
}

// The program's own hide (the hide button, Shift-Command-Quit) may take a minimised window away: shown
// again by the program, it comes back on screen.
TEST_F(MinimisedWindows, AWindowHiddenWhileMinimisedComesBackOnScreen) {
    SampleEditor& editor = SampleEditor::instance();
    editor.Visible = true;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widgetFor(editor)));
    xsession::minimise(idOf(editor));
    ASSERT_TRUE(
        waitFor([&] { return xsession::minimised(idOf(editor)) && widgetFor(editor).isMinimized(); }));
    editor.Visible = false;
    ASSERT_TRUE(waitFor([&] { return !xsession::minimised(idOf(editor)); })) << "the window manager keeps it";
    editor.Visible = true;
    EXPECT_TRUE(shownAgain(editor)) << "it came back minimised";
}

// Its own hide button puts the palette away; minimised, a floating window would be in no task bar.
TEST_F(MinimisedWindows, AFloatingWindowHasNoMinimiseButton) {
    EXPECT_FALSE(windowFlagsFor(SamplePalette::instance()).testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(windowFlagsFor(SampleEditor::instance()).testFlag(Qt::WindowMinimizeButtonHint));
}

} // namespace
