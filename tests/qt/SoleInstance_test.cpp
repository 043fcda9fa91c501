#include "QtSession.h"
#include "qt/SoleInstance.h"

#include <QDir>
#include <QFileInfo>

#include <cstdlib>
#include <unistd.h>

namespace {

// One address per test process; a death test's child runs the test again and must find its parent's.
QString testAddress() {
    const char* variable = "QB_TEST_SOLE_INSTANCE";
    if (!qEnvironmentVariableIsSet(variable))
        qputenv(variable, QDir::temp().filePath(QStringLiteral("qb-sole-%1").arg(getpid())).toLocal8Bit());
    return qEnvironmentVariable(variable);
}

TEST(SoleInstance, LaterLaunchesReachTheRunningCopyUntilItEnds) {
    const QString address = testAddress();
    int launches = 0;
    {
        auto running = SoleInstance::claim(address, [&] { ++launches; });
        ASSERT_NE(running, nullptr);
        EXPECT_EQ(SoleInstance::claim(address, [] {}), nullptr) << "handed to the running copy";
        EXPECT_EQ(SoleInstance::claim(address, [] {}), nullptr);
        EXPECT_TRUE(waitFor([&] { return launches == 2; })) << launches;
    }
    EXPECT_NE(SoleInstance::claim(address, [] {}), nullptr) << "the copy has ended: this one runs";
    EXPECT_EQ(launches, 2);
}

TEST(SoleInstance, ALaunchAfterACrashRunsAndTakesTheCrashedCopysPlace) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const QString address = testAddress();
    // Ends without a word, as a crash does: the socket and the lock stay behind.
    EXPECT_EXIT(
        {
            SoleInstance::claim(address, [] {}).release();
            std::_Exit(3);
        },
        ::testing::ExitedWithCode(3), "");
    ASSERT_TRUE(QFileInfo::exists(address));
    ASSERT_TRUE(QFileInfo::exists(address + QStringLiteral(".lock")));

    int launches = 0;
    auto running = SoleInstance::claim(address, [&] { ++launches; });
    ASSERT_NE(running, nullptr);
    EXPECT_EQ(SoleInstance::claim(address, [] {}), nullptr);
    EXPECT_TRUE(waitFor([&] { return launches == 1; }));
}

struct DisplayCase {
    const char* display;
    const char* other;
    bool same;
};

TEST(SoleInstance, OneCopyPerUserAndDisplay) {
    const QByteArray ours = qgetenv("DISPLAY");
    const DisplayCase cases[] = {
        {":7", ":7.0", true},         // two screens of one display
        {":7", ":8", false},          // two displays
        {"host/unix:7", ":7", false}, // a display of another machine
    };
    for (const auto& c : cases) {
        qputenv("DISPLAY", c.display);
        const QString address = SoleInstance::addressFor(QStringLiteral("Quillobanks"));
        qputenv("DISPLAY", c.other);
        EXPECT_EQ(address == SoleInstance::addressFor(QStringLiteral("Quillobanks")), c.same) << c.display;
        EXPECT_TRUE(QFileInfo(address).dir().exists()) << address.toStdString();
        EXPECT_TRUE(QFileInfo(address).fileName().contains(QString::number(getuid())))
            << address.toStdString();
    }
    qputenv("DISPLAY", ours);
}

} // namespace
