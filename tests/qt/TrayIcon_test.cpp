#include "QtSession.h"
#include "SampleWindows.h"
#include "XSession.h"
#include "qt/TrayIcon.h"
#include "qt/WindowWidget.h"

#include <QPixmap>
#include <QSystemTrayIcon>

namespace {

class TrayIcon : public QtTest {};

// Qt takes a click soon after another on the same place for the second of a double click: it is a click on
// the icon all the same, as every click on a Dock icon is. So is the first click of a later test.
TEST_F(TrayIcon, EveryClickCallsTheProgramAlsoTwoInARow) {
    ASSERT_TRUE(xsession::startSystemTray());
    // Once this process has heard the tray announce itself, Qt makes the icon's window once, not again.
    ASSERT_TRUE(caughtUp(widgetFor(shownSamplePalette()).winId()));
    QPixmap picture(2, 2);
    picture.fill(Qt::blue);
    int clicks = 0;
    const auto icon = showTrayIcon(QIcon(picture), QStringLiteral("QbTrayIcon"), [&] { ++clicks; });
    ASSERT_TRUE(icon);
    ASSERT_TRUE(waitFor([] { return xsession::dockedTrayIcon() != 0; }))
        << "no icon asked the tray for a place";
    ASSERT_TRUE(caughtUp(xsession::dockedTrayIcon()));

    xsession::clickOn(xsession::dockedTrayIcon());
    ASSERT_TRUE(waitFor([&] { return clicks == 1; }));
    xsession::clickOn(xsession::dockedTrayIcon());
    EXPECT_TRUE(waitFor([&] { return clicks == 2; })) << "the second click was lost";
}

} // namespace
