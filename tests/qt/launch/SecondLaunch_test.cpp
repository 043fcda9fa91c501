#include "framework/Application.h"
#include "qt/QtPlatform.h"
#include "qt/QtSession.h"
#include "store/StoreOwner.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

namespace {

class RecordingApp : public Application {
  public:
    int activations = 0;
    void Event_Activate() override { ++activations; }
};

// This process plays the running copy, owning the store of a Preferences folder; the program's executable
// is launched a second time on the same folder.
TEST(SecondLaunch, ActivatesTheRunningCopyAndEndsAtOnce) {
    RecordingApp app;
    QTemporaryDir preferences;
    ASSERT_TRUE(preferences.isValid());
    const FolderItem storeFile(preferences.filePath(QString::fromLatin1(kPreferenceFileName)).toStdString());
    ASSERT_EQ(settleOnDesktop(platform(), "Quillobanks", nullptr, storeFile).outcome, DesktopStart::Outcome::Run);

    QProcess second;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), preferences.path());
    environment.insert(QStringLiteral("LSAN_OPTIONS"),
                       QStringLiteral("suppressions=" QB_TOOLKIT_LEAK_SUPPRESSIONS));
    second.setProcessEnvironment(environment);
    second.setProcessChannelMode(QProcess::ForwardedChannels);
    second.start(QStringLiteral(QB_QUILLOBANKS_EXECUTABLE));
    const bool ended = waitFor([&] { return second.state() == QProcess::NotRunning; }, 20000);
    if (!ended) {
        second.kill();
        second.waitForFinished();
    }
    ASSERT_TRUE(ended) << "the second launch runs a copy of its own";
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(waitFor([&] { return app.activations == 1; }));
    EXPECT_EQ(QDir(preferences.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{})
        << "it touched no preference file";
}

} // namespace
