#include "LaterLaunch.h"
#include "QtSession.h"
#include "RecordingApp.h"
#include "XSession.h"
#include "framework/Application.h"
#include "framework/System.h"
#include "qt/QtPlatform.h"
#include "qt/SoleInstance.h"

#include <QTemporaryDir>

namespace {

class CallsFromOutside : public QtTest {};

// What a click on the Dock icon does: the program becomes active, though none of its windows takes the
// focus, and stays so until it steps back or the user goes to another application.
TEST_F(CallsFromOutside, ALaterLaunchAndTheTrayIconActivateTheRunningCopy) {
    ASSERT_TRUE(xsession::startSystemTray());
    RecordingApp app;
    const auto icon = std::make_shared<Picture>(2, 2, std::vector<std::uint32_t>(4, 0xFF3366CC));
    QTemporaryDir preferences;
    ASSERT_TRUE(preferences.isValid());
    const FolderItem storeFile(preferences.filePath(QStringLiteral("store")).toStdString());
    ASSERT_EQ(settleOnDesktop(platform(), "QbCallsFromOutside", icon, storeFile).outcome, DesktopStart::Outcome::Run);
    ASSERT_TRUE(waitFor([] { return xsession::dockedTrayIcon() != 0; }))
        << "no icon asked the tray for a place";

    const auto launch = [&] { return laterLaunch(storeFile); };
    EXPECT_EQ(launch(), SoleInstance::Outcome::HandedOver) << "a later launch hands over";
    ASSERT_TRUE(waitFor([&] { return app.log == Log{"activate"}; }));
    EXPECT_EQ(launch(), SoleInstance::Outcome::HandedOver);
    ASSERT_TRUE(caughtUp(xsession::dockedTrayIcon()));
    EXPECT_EQ(app.log, Log{"activate"}) << "still active: no Deactivate, no second Activate";

    ASSERT_NE(xsession::openOtherApplication(), 0u);
    ASSERT_TRUE(waitFor([&] {
        return app.log == (Log{"activate", "deactivate"});
    })) << "the user went elsewhere";

    xsession::clickOn(xsession::dockedTrayIcon());
    ASSERT_TRUE(waitFor([&] { return app.log.size() == 3; }));
    ASSERT_TRUE(caughtUp(xsession::dockedTrayIcon()));
    EXPECT_EQ(app.log, (Log{"activate", "deactivate", "activate"}));

    RunScript(170); // the program hands the front back
    EXPECT_TRUE(waitFor([&] {
        return app.log == (Log{"activate", "deactivate", "activate", "deactivate"});
    }));
}

} // namespace
