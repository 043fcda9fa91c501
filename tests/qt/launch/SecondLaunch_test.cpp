#include "framework/Application.h"
#include "qt/QtPlatform.h"
#include "qt/QtSession.h"
#include "store/StoreOwner.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <functional>
#include <utility>

namespace {

class RecordingApp : public Application {
  public:
    int activations = 0;
    void Event_Activate() override { ++activations; }
};

// This process plays the running copy, owning the store of a Preferences folder; the program's executable
// is launched a second time on the same folder, with the environment of a desktop start or of one from cron,
// su or a script: every one hands over.
TEST(SecondLaunch, ActivatesTheRunningCopyAndEndsAtOnce) {
    RecordingApp app;
    QTemporaryDir preferences;
    ASSERT_TRUE(preferences.isValid());
    QTemporaryDir temporary;
    ASSERT_TRUE(temporary.isValid());
    const FolderItem storeFile(preferences.filePath(QString::fromLatin1(kPreferenceFileName)).toStdString());
    ASSERT_EQ(settleOnDesktop(platform(), "Quillobanks", nullptr, storeFile).outcome, DesktopStart::Outcome::Run);

    const std::pair<const char*, std::function<void(QProcessEnvironment&)>> environments[] = {
        {"as this process", [](QProcessEnvironment&) {}},
        {"without a runtime folder", [](QProcessEnvironment& e) { e.remove(QStringLiteral("XDG_RUNTIME_DIR")); }},
        {"with another temporary folder and no runtime folder",
         [&](QProcessEnvironment& e) {
             e.remove(QStringLiteral("XDG_RUNTIME_DIR"));
             e.insert(QStringLiteral("TMPDIR"), temporary.path());
         }},
    };
    for (const auto& [what, change] : environments) {
        SCOPED_TRACE(what);
        QProcess second;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), preferences.path());
        environment.insert(QStringLiteral("LSAN_OPTIONS"),
                           QStringLiteral("suppressions=" QB_TOOLKIT_LEAK_SUPPRESSIONS));
        change(environment);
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
        // The copy is active from the first on: only that one activates it.
        EXPECT_TRUE(waitFor([&] { return app.activations == 1; }));
    }
    EXPECT_EQ(QDir(preferences.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral(".Quillobanks2prefs.lock")})
        << "it touched no preference file; the running copy's lock alone is there";
}

} // namespace
