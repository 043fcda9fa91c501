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
#include <fstream>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace {

using Outcome = SoleInstance::Outcome;

// One store per test process; a death test's child runs the test again and must find its parent's.
FolderItem testStoreFile() {
    const char* variable = "QB_TEST_SOLE_INSTANCE";
    if (!qEnvironmentVariableIsSet(variable))
        qputenv(variable, QDir::temp().filePath(QStringLiteral("qb-sole-%1").arg(getpid())).toLocal8Bit());
    return FolderItem(std::filesystem::path(qEnvironmentVariable(variable).toStdString()) / "store");
}

QString testAddress() {
    return SoleInstance::addressFor(QStringLiteral("QbSole"), testStoreFile());
}

SoleInstance::Claim claim(std::function<void()> onLaterLaunch = [] {}) {
    return SoleInstance::claim(testStoreFile(), testAddress(), std::move(onLaterLaunch));
}

Outcome laterLaunch() {
    return laterLaunch(testStoreFile(), testAddress());
}

// A copy that owns the store and is stopped: it holds the lock on the store's folder, and the kernel takes
// connections at its socket, but nothing answers them.
class HungCopy {
  public:
    HungCopy() {
        std::filesystem::create_directories(testStoreFile().path().parent_path());
        lock_ = open(testStoreFile().path().parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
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
    testStoreFile();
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

// The owner runs on another display of the same user, and answers there: the start is told at once, and
// the owner does not come forward on a display where the user is not.
TEST(SoleInstance, ALaunchOnAnotherDisplayIsToldAtOnce) {
    int launches = 0;
    auto running = claim([&] { ++launches; });
    ASSERT_EQ(running.outcome, Outcome::Running);
    const QByteArray ours = qgetenv("DISPLAY");
    qputenv("DISPLAY", ours + "7");
    QElapsedTimer waited;
    waited.start();
    const Outcome launch = laterLaunch();
    const qint64 took = waited.elapsed();
    qputenv("DISPLAY", ours);
    EXPECT_EQ(launch, Outcome::OwnedElsewhere);
    // Waiting for an owner that answers, it would have given up only after its 6 s.
    EXPECT_LT(took, 6000) << "the start waited for an owner that answers";
    settle(200);
    EXPECT_EQ(launches, 0);
    EXPECT_EQ(laterLaunch(), Outcome::HandedOver) << "one on its own display still hands over";
}

// Whatever becomes of the store's folder under the running copy, a later start asks it before it looks at
// the lock, and hands over.
TEST(SoleInstance, ALaunchAsksTheRunningCopyBeforeTheLock) {
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path& folder)> replace;
    };
    const Case cases[] = {
        {"a new Preferences folder in the old one's place",
         [](const std::filesystem::path& folder) { std::filesystem::create_directory(folder); }},
        {"a file that cannot be locked in the folder's place",
         [](const std::filesystem::path& folder) { std::ofstream(folder) << "no folder"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int launches = 0;
        auto running = claim([&] { ++launches; });
        ASSERT_EQ(running.outcome, Outcome::Running);
        const std::filesystem::path folder = testStoreFile().path().parent_path();
        std::filesystem::rename(folder, folder.string() + ".old");
        c.replace(folder);

        EXPECT_EQ(laterLaunch(), Outcome::HandedOver);
        EXPECT_TRUE(waitFor([&] { return launches == 1; }));
        running.instance.reset();
        std::filesystem::remove_all(folder);
        std::filesystem::rename(folder.string() + ".old", folder);
    }
}

// No copy answers, and nothing can lock the store: the start cannot make sure it alone would write it.
TEST(SoleInstance, ALaunchThatCannotLockTheStoreSaysWhy) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    std::ofstream(root.filePath(QStringLiteral("config")).toStdString()) << "no folder";
    const FolderItem store(root.filePath(QStringLiteral("config/store")).toStdString());
    const auto launch = SoleInstance::claim(store, SoleInstance::addressFor(QStringLiteral("QbSole"), store), [] {});
    EXPECT_EQ(launch.outcome, Outcome::CannotOwn);
    EXPECT_EQ(launch.instance, nullptr);
    EXPECT_EQ(launch.cannotOwnBecause, std::errc::not_a_directory);
}

// Two Preferences folders whose stores link to one file, or a home reached through a link, on a first
// start: one store, one address, also before the first copy has made the folder.
TEST(SoleInstance, OneAddressPerUserAndStore) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const std::filesystem::path real = root.filePath(QStringLiteral("real")).toStdString();
    const std::filesystem::path link = root.filePath(QStringLiteral("link")).toStdString();
    const std::filesystem::path other = root.filePath(QStringLiteral("other")).toStdString();
    std::filesystem::create_directory(real);
    std::filesystem::create_directory_symlink(real, link);
    std::filesystem::create_directory(other);
    const auto address = [](const std::filesystem::path& store) {
        return SoleInstance::addressFor(QStringLiteral("Quillobanks"), FolderItem(store));
    };
    const QString before = address(link / "config/store");
    std::filesystem::create_directory(real / "config");
    EXPECT_EQ(address(link / "config/store"), before);
    EXPECT_EQ(address(real / "config/store"), before);
    std::filesystem::create_symlink(real / "config/store", other / "store");
    EXPECT_EQ(address(other / "store"), before);
    EXPECT_NE(address(other / "another"), before);

    const QByteArray ours = qgetenv("DISPLAY");
    qputenv("DISPLAY", ":7");
    const QString onSeven = address(real / "config/store");
    qputenv("DISPLAY", ":8.0");
    EXPECT_EQ(address(real / "config/store"), onSeven) << "every display reaches the owner";
    qputenv("DISPLAY", ours);
    EXPECT_TRUE(QFileInfo(before).dir().exists()) << before.toStdString();
    EXPECT_TRUE(QFileInfo(before).fileName().contains(QString::number(getuid()))) << before.toStdString();
    EXPECT_LT(QFile::encodeName(before).size(), static_cast<int>(sizeof(sockaddr_un::sun_path)));
}

} // namespace
