#include "LaterLaunch.h"
#include "QtSession.h"
#include "qt/SoleInstance.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace {

using Outcome = SoleInstance::Outcome;

// One store per test process; a death test's child runs the test again and must find its parent's.
FolderItem testOwnerFile() {
    const char* variable = "QB_TEST_SOLE_INSTANCE";
    if (!qEnvironmentVariableIsSet(variable))
        qputenv(variable, QDir::temp().filePath(QStringLiteral("qb-sole-%1").arg(getpid())).toLocal8Bit());
    return FolderItem(std::filesystem::path(qEnvironmentVariable(variable).toStdString()) / ".lock");
}

QString testAddress() {
    return SoleInstance::addressFor(QStringLiteral("QbSole"), testOwnerFile());
}

SoleInstance::Claim claim(std::function<void()> onLaterLaunch = [] {}) {
    return SoleInstance::claim(testOwnerFile(), testAddress(), std::move(onLaterLaunch));
}

Outcome laterLaunch() {
    return laterLaunch(testOwnerFile(), testAddress());
}

// A copy that owns the store and is stopped: it holds the lock, and the kernel takes connections at its
// socket, but nothing answers them.
class HungCopy {
  public:
    HungCopy() {
        std::filesystem::create_directories(testOwnerFile().path().parent_path());
        lock_ = open(testOwnerFile().path().c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        flock(lock_, LOCK_EX);
        socket_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(testAddress());
        std::memcpy(address.sun_path, path.constData(), path.size());
        unlink(path.constData());
        bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(socket_, 8);
    }
    ~HungCopy() { end(); }
    // As a kill does: the lock goes, and so does every connection waiting at the socket.
    void end() {
        if (lock_ >= 0) close(lock_);
        if (socket_ >= 0) close(socket_);
        lock_ = socket_ = -1;
    }

  private:
    int lock_ = -1;
    int socket_ = -1;
};

TEST(SoleInstance, LaterLaunchesReachTheRunningCopyUntilItEnds) {
    int launches = 0;
    {
        auto running = claim([&] { ++launches; });
        ASSERT_EQ(running.outcome, Outcome::Running);
        EXPECT_EQ(laterLaunch(), Outcome::HandedOver) << "handed to the running copy";
        EXPECT_EQ(laterLaunch(), Outcome::HandedOver);
        EXPECT_TRUE(waitFor([&] { return launches == 2; })) << launches;
    }
    EXPECT_EQ(claim().outcome, Outcome::Running) << "the copy has ended: this one runs";
    EXPECT_EQ(launches, 2);
}

TEST(SoleInstance, ALaunchAfterACrashRunsAndTakesTheCrashedCopysPlace) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    testOwnerFile();
    // Ends without a word, as a crash does: the socket and the lock file stay behind.
    EXPECT_EXIT(
        {
            claim().instance.release();
            std::_Exit(3);
        },
        ::testing::ExitedWithCode(3), "");
    ASSERT_TRUE(QFileInfo::exists(testAddress()));

    int launches = 0;
    auto running = claim([&] { ++launches; });
    ASSERT_EQ(running.outcome, Outcome::Running);
    EXPECT_EQ(laterLaunch(), Outcome::HandedOver);
    EXPECT_TRUE(waitFor([&] { return launches == 1; }));
}

// A connection taken by the kernel is no answer: the start waits for the hung copy to go, then runs.
TEST(SoleInstance, ALaunchRunsOnceAHungCopyHasGone) {
    HungCopy hung;
    std::thread killer([&] {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        hung.end();
    });
    QElapsedTimer waited;
    waited.start();
    const auto launch = claim();
    killer.join();
    EXPECT_EQ(launch.outcome, Outcome::Running);
    EXPECT_GE(waited.elapsed(), 1000);
}

TEST(SoleInstance, ALaunchGivesUpOnACopyThatNeitherAnswersNorGoes) {
    HungCopy hung;
    QElapsedTimer waited;
    waited.start();
    const auto launch = claim();
    EXPECT_EQ(launch.outcome, Outcome::OwnedElsewhere);
    EXPECT_EQ(launch.instance, nullptr);
    EXPECT_LT(waited.elapsed(), 10000) << "a few seconds, no more";
}

// A home reached through a link, on a first start: the Preferences folder is made by the first copy.
TEST(SoleInstance, AStoreReachedThroughALinkIsOneStore) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const std::filesystem::path real = root.filePath(QStringLiteral("real")).toStdString();
    const std::filesystem::path link = root.filePath(QStringLiteral("link")).toStdString();
    std::filesystem::create_directory(real);
    std::filesystem::create_directory_symlink(real, link);
    const QString before = SoleInstance::addressFor(QStringLiteral("Quillobanks"), FolderItem(link / "config/.lock"));
    std::filesystem::create_directory(real / "config");
    EXPECT_EQ(SoleInstance::addressFor(QStringLiteral("Quillobanks"), FolderItem(link / "config/.lock")), before);
    EXPECT_EQ(SoleInstance::addressFor(QStringLiteral("Quillobanks"), FolderItem(real / "config/.lock")), before);
}

struct AddressCase {
    const char* display;
    const char* folder;
    const char* otherDisplay;
    const char* otherFolder;
    bool same;
};

TEST(SoleInstance, OneCopyPerUserDisplayAndStore) {
    const QByteArray ours = qgetenv("DISPLAY");
    const AddressCase cases[] = {
        {":7", "/home/a/.config", ":7.0", "/home/a/.config", true},         // two screens of one display
        {":7", "/home/a/.config", ":8", "/home/a/.config", false},          // two displays
        {"host/unix:7", "/home/a/.config", ":7", "/home/a/.config", false}, // a display of another machine
        {":7", "/home/a/.config", ":7", "/tmp/other", false},               // another store
    };
    for (const auto& c : cases) {
        qputenv("DISPLAY", c.display);
        const QString address = SoleInstance::addressFor(QStringLiteral("Quillobanks"),
                                                         FolderItem(std::string(c.folder) + "/.lock"));
        qputenv("DISPLAY", c.otherDisplay);
        const QString other = SoleInstance::addressFor(QStringLiteral("Quillobanks"),
                                                       FolderItem(std::string(c.otherFolder) + "/.lock"));
        EXPECT_EQ(address == other, c.same) << c.display << " " << c.otherFolder;
        EXPECT_TRUE(QFileInfo(address).dir().exists()) << address.toStdString();
        EXPECT_TRUE(QFileInfo(address).fileName().contains(QString::number(getuid())))
            << address.toStdString();
        EXPECT_LT(QFile::encodeName(address).size(), static_cast<int>(sizeof(sockaddr_un::sun_path)));
    }
    qputenv("DISPLAY", ours);
}

} // namespace
