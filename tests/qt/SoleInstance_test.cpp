#include "LaterLaunch.h"
#include "QtSession.h"
#include "qt/SoleInstance.h"
#include "support/ScopedVariable.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace {

using Outcome = SoleInstance::Outcome;

// One store and runtime folder per test process; a death test's child runs the test again and must find its
// parent's.
FolderItem testStoreFile() {
    const char* variable = "QB_TEST_SOLE_INSTANCE";
    if (!qEnvironmentVariableIsSet(variable)) {
        const QString folder = QDir::temp().filePath(QStringLiteral("qb-sole-%1").arg(getpid()));
        qputenv(variable, folder.toLocal8Bit());
        const std::filesystem::path runtime = folder.toStdString() + "-runtime";
        std::filesystem::create_directories(runtime);
        std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
        qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(runtime.string()));
    }
    return FolderItem(std::filesystem::path(qEnvironmentVariable(variable).toStdString()) / "store");
}

QString testAddress() {
    return SoleInstance::addressFor(testStoreFile());
}

SoleInstance::Claim claim(std::function<void()> onLaterLaunch = [] {}) {
    return SoleInstance::claim(testStoreFile(), testAddress(), std::move(onLaterLaunch));
}

Outcome laterLaunch() {
    return laterLaunch(testStoreFile(), testAddress());
}

// A socket bound at the test's address, not listening yet.
int boundAtTestAddress() {
    const int bound = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(testAddress());
    std::memcpy(address.sun_path, path.constData(), path.size());
    unlink(path.constData());
    bind(bound, reinterpret_cast<sockaddr*>(&address), sizeof address);
    return bound;
}

// A copy that owns the store and is stopped: it holds the store's lock, and the kernel takes connections at
// its socket, but nothing answers them.
class HungCopy {
  public:
    HungCopy() : lock_(std::make_unique<OwnerLock>(testStoreFile())), socket_(boundAtTestAddress()) {
        lock_->Take();
        listen(socket_, 8);
    }
    ~HungCopy() { end(); }
    // As a kill does: the lock goes, and so does every connection waiting at the socket.
    void end() {
        lock_.reset();
        if (socket_ >= 0) close(socket_);
        socket_ = -1;
    }

  private:
    std::unique_ptr<OwnerLock> lock_;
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
    EXPECT_EQ(launch.outcome, Outcome::OwnerSilent);
    EXPECT_EQ(launch.instance, nullptr);
    EXPECT_LT(waited.elapsed(), 10000) << "a few seconds, no more";
}

// The owner runs on another display of the same user, and answers there: the start is told so, and the owner
// does not come forward on a display where the user is not.
TEST(SoleInstance, ALaunchOnAnotherDisplayIsToldSo) {
    int launches = 0;
    auto running = claim([&] { ++launches; });
    ASSERT_EQ(running.outcome, Outcome::Running);
    const QByteArray ours = qgetenv("DISPLAY");
    qputenv("DISPLAY", ours + "7");
    const Outcome launch = laterLaunch();
    qputenv("DISPLAY", ours);
    EXPECT_EQ(launch, Outcome::OwnedOnAnotherDisplay);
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
        std::filesystem::create_directories(folder);
        std::filesystem::rename(folder, folder.string() + ".old");
        c.replace(folder);

        EXPECT_EQ(laterLaunch(), Outcome::HandedOver);
        EXPECT_TRUE(waitFor([&] { return launches == 1; }));
        running.instance.reset();
        std::filesystem::remove_all(folder);
        std::filesystem::rename(folder.string() + ".old", folder);
    }
}

// No copy answers, and the user has no private folder for the lock (here a file stands where the one in the
// temporary folder would be): the start cannot make sure it alone would write the store, and says where.
TEST(SoleInstance, ALaunchThatCannotLockTheStoreSaysWhyAndWhere) {
    const FolderItem store = testStoreFile();
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const ScopedVariable runtime("XDG_RUNTIME_DIR", std::nullopt);
    const ScopedVariable tmp("TMPDIR", root.path().toStdString());
    const std::filesystem::path privateFolder = root.filePath(QStringLiteral("store-%1").arg(geteuid())).toStdString();
    std::ofstream(privateFolder) << "no folder";
    const auto launch = SoleInstance::claim(store, SoleInstance::addressFor(store), [] {});
    EXPECT_EQ(launch.outcome, Outcome::CannotOwn);
    EXPECT_EQ(launch.instance, nullptr);
    EXPECT_EQ(launch.cannotOwnBecause, PrivateFolderError::NotTheUsersAlone);
    EXPECT_EQ(launch.cannotOwnWhere, privateFolder);
}

// Two Preferences folders whose stores link to one file, or a home reached through a link, on a first
// start: one store, one address, also before the first copy has made the folder.
TEST(SoleInstance, OneAddressPerStore) {
    testStoreFile();
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const std::filesystem::path real = root.filePath(QStringLiteral("real")).toStdString();
    const std::filesystem::path link = root.filePath(QStringLiteral("link")).toStdString();
    const std::filesystem::path other = root.filePath(QStringLiteral("other")).toStdString();
    std::filesystem::create_directory(real);
    std::filesystem::create_directory_symlink(real, link);
    std::filesystem::create_directory(other);
    const auto address = [](const std::filesystem::path& store) { return SoleInstance::addressFor(FolderItem(store)); };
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
    EXPECT_EQ(QFileInfo(before).path(), qEnvironmentVariable("XDG_RUNTIME_DIR")) << before.toStdString();
    EXPECT_LT(QFile::encodeName(before).size(), static_cast<int>(sizeof(sockaddr_un::sun_path)));
}

// Another user's process at the socket, however it came there, is not listened to: the start runs on the
// store as though nothing listened.
TEST(SoleInstance, ALaunchTrustsNoAnswerOfAnotherUser) {
    testStoreFile();
    const int bound = boundAtTestAddress();
    int listening[2];
    ASSERT_EQ(pipe(listening), 0);
    const pid_t stranger = fork();
    if (stranger == 0) {
        // The credentials a connection shows are those of the process that listens.
        if (setgid(65534) != 0 || setuid(65534) != 0 || listen(bound, 8) != 0) _exit(1);
        if (write(listening[1], "y", 1) != 1) _exit(1);
        // Answers as the running copy does, once the start has said its display.
        for (;;) {
            const int launch = accept(bound, nullptr, nullptr);
            char request[256];
            if (launch >= 0 && read(launch, request, sizeof request) > 0 && write(launch, "!", 1) == 1)
                close(launch);
        }
    }
    close(bound);
    close(listening[1]);
    char listens = 0;
    EXPECT_EQ(read(listening[0], &listens, 1), 1) << "nobody could not listen";
    close(listening[0]);
    const auto launch = claim();
    kill(stranger, SIGKILL);
    waitpid(stranger, nullptr, 0);
    EXPECT_EQ(launch.outcome, Outcome::Running);
}

// A connection to the running copy from another user's process, or one that says nothing, is dropped without
// an answer; however many of them, later starts still reach the copy.
TEST(SoleInstance, TheRunningCopyAnswersOnlyItsUsersStarts) {
    int launches = 0;
    auto running = claim([&] { ++launches; });
    ASSERT_EQ(running.outcome, Outcome::Running);
    const QByteArray address = QFile::encodeName(testAddress());
    const auto connectAs = [&](uid_t user) {
        const int launch = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un to{};
        to.sun_family = AF_UNIX;
        std::memcpy(to.sun_path, address.constData(), address.size());
        if (setresuid(-1, user, -1) != 0) return -1;
        const int connected = connect(launch, reinterpret_cast<sockaddr*>(&to), sizeof to);
        if (setresuid(-1, 0, -1) != 0) std::abort();
        return connected == 0 ? launch : -1;
    };
    // Dropped: the read sees the end, without an answer.
    const auto droppedWithoutAnswer = [](int launch) {
        fcntl(launch, F_SETFL, O_NONBLOCK);
        char answer = 0;
        ssize_t got = -1;
        const bool ended = waitFor([&] { return (got = read(launch, &answer, 1)) >= 0; });
        close(launch);
        return ended && got == 0;
    };

    // The private folder and the socket opened to others, as a careless user might.
    chmod(qPrintable(QFileInfo(testAddress()).path()), 0711);
    chmod(address.constData(), 0777);
    const int stranger = connectAs(65534);
    ASSERT_GE(stranger, 0);
    const QByteArray request = qgetenv("DISPLAY") + '\n';
    ASSERT_EQ(write(stranger, request.constData(), request.size()), request.size());
    EXPECT_TRUE(droppedWithoutAnswer(stranger));
    EXPECT_EQ(launches, 0) << "a stranger brought the copy forward";
    chmod(qPrintable(QFileInfo(testAddress()).path()), 0700);

    // Far more silent connections than descriptors are left to the copy.
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    const rlimit before = limit;
    const auto open = static_cast<rlim_t>(std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}));
    limit.rlim_cur = open + 64;
    setrlimit(RLIMIT_NOFILE, &limit);
    const pid_t flood = fork();
    if (flood == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        setrlimit(RLIMIT_NOFILE, &before);
        for (int silent = 0; silent < 2000; ++silent)
            connectAs(0);
        pause();
        _exit(0);
    }
    settle(2000);
    EXPECT_EQ(laterLaunch(), Outcome::HandedOver);
    kill(flood, SIGKILL);
    waitpid(flood, nullptr, 0);
    setrlimit(RLIMIT_NOFILE, &before);
    EXPECT_TRUE(waitFor([&] { return launches == 1; }));
}

// A clean-up of the temporary folder deletes the running copy's socket and lock: it makes them again, and a
// later start still reaches it.
TEST(SoleInstance, ACopyWhoseFilesWereDeletedIsStillReached) {
    int launches = 0;
    auto running = claim([&] { ++launches; });
    ASSERT_EQ(running.outcome, Outcome::Running);
    for (const auto& item : std::filesystem::directory_iterator(QFileInfo(testAddress()).path().toStdString()))
        std::filesystem::remove(item.path());
    EXPECT_EQ(laterLaunch(), Outcome::HandedOver);
    EXPECT_TRUE(waitFor([&] { return launches == 1; }));
}

} // namespace
