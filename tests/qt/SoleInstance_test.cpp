#include "LaterLaunch.h"
#include "QtSession.h"
#include "qt/SoleInstance.h"
#include "support/NoDescriptorLeft.h"
#include "support/NoPermissionBypass.h"
#include "support/ScopedMount.h"
#include "support/ScopedVariable.h"

#include <QDir>
#include <QElapsedTimer>

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <csignal>
#include <fcntl.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace {

using Outcome = SoleInstance::Outcome;
namespace fs = std::filesystem;

constexpr const char* storeVariable = "QB_TEST_SOLE_INSTANCE";

// One store per test process, in a folder that holds whatever the tests put beside it and goes with the
// process; a death test's child runs the test again and must find its parent's.
class StoreFolder : public ::testing::Environment {
  public:
    void SetUp() override {
        if (qEnvironmentVariableIsSet(storeVariable)) return;
        root_ = QDir::temp().filePath(QStringLiteral("qb-sole-%1").arg(getpid())).toStdString();
        fs::create_directories(root_);
        qputenv(storeVariable, QByteArray::fromStdString((root_ / "preferences").string()));
    }

    void TearDown() override {
        if (!root_.empty()) fs::remove_all(root_);
    }

  private:
    fs::path root_;
};

[[maybe_unused]] ::testing::Environment* const storeFolder =
    ::testing::AddGlobalTestEnvironment(new StoreFolder);

FolderItem testStoreFile() {
    return FolderItem(fs::path(qEnvironmentVariable(storeVariable).toStdString()) / "store");
}

fs::path lockFile() { return testStoreFile().path().parent_path() / ".store.lock"; }

SoleInstance::Claim claim(std::function<void()> onLaterLaunch = [] {}) {
    return SoleInstance::claim(testStoreFile(), std::move(onLaterLaunch));
}

Outcome laterLaunch() {
    return laterLaunch(testStoreFile());
}

// Where the running copy listens, as it left it in its lock.
std::string recordedAddress() {
    OwnerLock lock(testStoreFile());
    return lock.Take() == OwnerLock::Taken::HeldElsewhere ? lock.Recorded() : std::string();
}

// An abstract local socket's address, as the running copy binds it.
socklen_t abstractAddress(const std::string& name, sockaddr_un& address) {
    address = {};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path + 1, name.data(), std::min(name.size(), sizeof address.sun_path - 1));
    return static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
}

// A socket bound at an abstract name, not listening yet.
int boundAt(const std::string& name) {
    const int bound = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    const socklen_t size = abstractAddress(name, address);
    bind(bound, reinterpret_cast<sockaddr*>(&address), size);
    return bound;
}

// A copy that owns the store and is stopped: it holds the store's lock, and the kernel takes connections at
// the socket it left there, but nothing answers them.
class HungCopy {
  public:
    HungCopy() : lock_(std::make_unique<OwnerLock>(testStoreFile())), socket_(boundAt("qb-hung-copy")) {
        lock_->Take();
        lock_->Record("qb-hung-copy");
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
    // Ends without a word, as a crash does: the lock file and what it says stay behind.
    EXPECT_EXIT(
        {
            claim().instance.release();
            std::_Exit(3);
        },
        ::testing::ExitedWithCode(3), "");
    ASSERT_TRUE(fs::exists(lockFile()));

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

// A copy that could never leave where it listens (a full disk) is not said to be silent: the start says that
// it cannot be reached.
TEST(SoleInstance, ALaunchSaysThatACopyThatLeftNoAddressCannotBeReached) {
    OwnerLock owner(testStoreFile());
    ASSERT_EQ(owner.Take(), OwnerLock::Taken::Owned);
    const auto launch = claim();
    EXPECT_EQ(launch.outcome, Outcome::OwnerOutOfReach);
    EXPECT_EQ(launch.instance, nullptr);
}

// The owner runs on another display of the same user, and answers there: the start is told so, and the owner
// does not come forward on a display where the user is not.
TEST(SoleInstance, ALaunchOnAnotherDisplayIsToldSo) {
    int launches = 0;
    auto running = claim([&] { ++launches; });
    ASSERT_EQ(running.outcome, Outcome::Running);
    const QByteArray ours = qgetenv("DISPLAY");
    const QByteArray number = ours.mid(ours.indexOf(':') + 1).split('.').front();
    ASSERT_FALSE(number.isEmpty()) << ours.constData();
    for (const QByteArray& elsewhere : {":" + number + "7", ":0" + number + "7", "otherhost:" + number}) {
        SCOPED_TRACE(elsewhere.toStdString());
        qputenv("DISPLAY", elsewhere);
        const Outcome launch = laterLaunch();
        qputenv("DISPLAY", ours);
        EXPECT_EQ(launch, Outcome::OwnedOnAnotherDisplay);
    }
    settle(200);
    EXPECT_EQ(launches, 0);
    EXPECT_EQ(laterLaunch(), Outcome::HandedOver) << "one on its own display still hands over";
}

// The local ways of naming one X server, for the running copy and for the start, are one display: its number
// is a number, leading zeros or not.
TEST(SoleInstance, ALaunchOnTheSameDisplaySpeltAnotherWayHandsOver) {
    const QByteArray ours = qgetenv("DISPLAY");
    const QByteArray number = ours.mid(ours.indexOf(':') + 1).split('.').front();
    ASSERT_FALSE(number.isEmpty()) << ours.constData();
    const QByteArray spellings[] = {":" + number,          ":" + number + ".0",   "unix:" + number,
                                    "unix:" + number + ".0", ":0" + number + ".00", "unix:00" + number};
    for (const QByteArray& copys : spellings) {
        qputenv("DISPLAY", copys);
        int launches = 0;
        auto running = claim([&] { ++launches; });
        ASSERT_EQ(running.outcome, Outcome::Running);
        for (const QByteArray& starts : spellings) {
            SCOPED_TRACE(copys.toStdString() + " then " + starts.toStdString());
            qputenv("DISPLAY", starts);
            const Outcome launch = laterLaunch();
            qputenv("DISPLAY", copys);
            EXPECT_EQ(launch, Outcome::HandedOver);
        }
        EXPECT_TRUE(waitFor([&] { return launches == std::ssize(spellings); }));
    }
    qputenv("DISPLAY", ours);
}

// A later start finds the running copy whatever its own environment, and whatever path leads it to the store.
TEST(SoleInstance, ALaunchFindsTheRunningCopyWhateverItsEnvironment) {
    const fs::path folder = testStoreFile().path().parent_path();
    const fs::path other = folder.string() + "-other";
    fs::create_directories(other);
    fs::create_directories(folder.string() + "-runtime");
    fs::permissions(folder.string() + "-runtime", fs::perms::owner_all);
    const ScopedVariable runtime("XDG_RUNTIME_DIR", folder.string() + "-runtime");
    int launches = 0;
    auto running = claim([&] { ++launches; });
    ASSERT_EQ(running.outcome, Outcome::Running);
    fs::create_directory_symlink(folder, other / "link");

    struct Case {
        const char* what;
        std::function<void()> prepare;
        FolderItem store;
    };
    const Case cases[] = {
        {"without a runtime folder (cron, su, env -i)", [] { unsetenv("XDG_RUNTIME_DIR"); }, testStoreFile()},
        {"with another temporary folder",
         [&] {
             unsetenv("XDG_RUNTIME_DIR");
             setenv("TMPDIR", other.c_str(), 1);
         },
         testStoreFile()},
        {"the runtime folder deleted under the running copy",
         [&] { fs::remove_all(folder.string() + "-runtime"); }, testStoreFile()},
        {"the store reached through a link to its folder", {}, FolderItem(other / "link/store")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ScopedVariable keptRuntime("XDG_RUNTIME_DIR", std::getenv("XDG_RUNTIME_DIR")
                                                                ? std::optional<std::string>(std::getenv("XDG_RUNTIME_DIR"))
                                                                : std::nullopt);
        const ScopedVariable keptTmp("TMPDIR", std::getenv("TMPDIR") ? std::optional<std::string>(std::getenv("TMPDIR"))
                                                                      : std::nullopt);
        c.prepare ? c.prepare() : void();
        const int before = launches;
        EXPECT_EQ(laterLaunch(c.store), Outcome::HandedOver);
        EXPECT_TRUE(waitFor([&] { return launches == before + 1; }));
    }
    fs::remove_all(other);
}

// Whatever becomes of the store's folder under the running copy, it makes its lock again where the store is
// looked for, and a later start hands over; where no lock can be made, the start does not run beside it, and
// the copy, about to write, learns that it cannot make sure it is alone.
TEST(SoleInstance, ALaunchFindsTheRunningCopyWhateverBecameOfTheStoresFolder) {
    struct Case {
        const char* what;
        std::function<void(const fs::path& folder)> replace;
        Outcome later;
    };
    const Case cases[] = {
        {"the folder and its lock deleted", [](const fs::path&) {}, Outcome::HandedOver},
        {"a new Preferences folder in the old one's place",
         [](const fs::path& folder) { fs::create_directory(folder); }, Outcome::HandedOver},
        {"a file that cannot be locked in the folder's place",
         [](const fs::path& folder) { std::ofstream(folder) << "no folder"; }, Outcome::CannotOwn},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int launches = 0;
        auto running = claim([&] { ++launches; });
        ASSERT_EQ(running.outcome, Outcome::Running);
        const fs::path folder = testStoreFile().path().parent_path();
        fs::rename(folder, folder.string() + ".old");
        c.replace(folder);

        if (c.later == Outcome::HandedOver) {
            EXPECT_TRUE(waitFor([&] { return fs::exists(lockFile()); })) << "the lock was not made again";
            EXPECT_EQ(laterLaunch(), Outcome::HandedOver);
            EXPECT_TRUE(waitFor([&] { return launches == 1; }));
        } else {
            EXPECT_EQ(laterLaunch(), c.later);
        }
        EXPECT_EQ(running.instance->ownStoreNow(),
                  c.later == Outcome::HandedOver ? OwnerLock::Taken::Owned : OwnerLock::Taken::Unavailable);
        running.instance.reset();
        fs::remove_all(folder);
        fs::rename(folder.string() + ".old", folder);
    }
}

// A start took the store while the running copy's lock was deleted, before the copy could make it again: the
// copy learns that it owns the store no more as soon as it is about to write, not at its next look at the
// folder, and for good.
TEST(SoleInstance, ACopyLearnsAtOnceThatAnotherTookTheStore) {
    auto running = claim();
    ASSERT_EQ(running.outcome, Outcome::Running);
    fs::remove(lockFile());
    OwnerLock second(testStoreFile());
    ASSERT_EQ(second.Take(), OwnerLock::Taken::Owned);
    EXPECT_EQ(running.instance->ownStoreNow(), OwnerLock::Taken::HeldElsewhere);
    second.Discard();
    EXPECT_EQ(running.instance->ownStoreNow(), OwnerLock::Taken::HeldElsewhere);
}

// A lock deleted alone is made again as soon as the copy is about to write, so that a start made just after
// finds it.
TEST(SoleInstance, ACopyAboutToWriteMakesItsDeletedLockAgainAtOnce) {
    auto running = claim();
    ASSERT_EQ(running.outcome, Outcome::Running);
    fs::remove(lockFile());
    EXPECT_EQ(running.instance->ownStoreNow(), OwnerLock::Taken::Owned);
    EXPECT_EQ(OwnerLock(testStoreFile()).Take(), OwnerLock::Taken::HeldElsewhere);
}

// A copy that started on a full disk could not leave where it listens in its lock: it leaves it there once
// there is room, and later starts hand over to it.
TEST(SoleInstance, ACopyStartedOnAFullDiskIsFoundOnceThereIsRoom) {
    const fs::path folder = testStoreFile().path().parent_path();
    const ScopedMount small(ScopedMount::Kind::Tmpfs, folder, folder);
    if (!small.refused().empty()) GTEST_SKIP() << small.refused();
    {
        std::ofstream filler(folder / "filler");
        const std::string block(4096, 'x');
        while (filler.write(block.data(), block.size()))
            ;
    }
    int launches = 0;
    auto running = claim([&] { ++launches; });
    ASSERT_EQ(running.outcome, Outcome::Running);
    ASSERT_EQ(recordedAddress(), "") << "the disk had room";

    fs::remove(folder / "filler");
    EXPECT_TRUE(waitFor([] { return !recordedAddress().empty(); })) << "not written again";
    EXPECT_EQ(laterLaunch(), Outcome::HandedOver);
    EXPECT_TRUE(waitFor([&] { return launches == 1; }));
}

// From now on, this process gets no random bits from the system.
bool refuseRandomBits() {
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_getrandom, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | ENOSYS),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

// Where the system gives no random bits, the copy listens under no name at all rather than under one that
// every user of the machine could know and take first.
TEST(SoleInstance, WithoutRandomBitsTheCopyListensUnderNoKnownName) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            if (!refuseRandomBits()) std::_Exit(2);
            auto running = claim();
            std::ifstream sockets("/proc/net/unix");
            bool known = false;
            for (std::string line; std::getline(sockets, line);)
                known = known || line.ends_with(" @store-");
            std::_Exit(running.outcome == Outcome::Running && recordedAddress().empty() && !known ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// A Preferences folder the user cannot read: the start says so, and where.
TEST(SoleInstance, ALaunchThatCannotLockTheStoreSaysWhyAndWhere) {
    const fs::path folder = testStoreFile().path().parent_path();
    fs::create_directories(folder);
    fs::permissions(folder, fs::perms::none);
    std::optional<SoleInstance::Claim> launch;
    {
        const NoPermissionBypass asTheModesSay;
        ASSERT_TRUE(asTheModesSay.held());
        launch.emplace(claim());
    }
    fs::permissions(folder, fs::perms::owner_all);
    EXPECT_EQ(launch->outcome, Outcome::CannotOwn);
    EXPECT_EQ(launch->instance, nullptr);
    EXPECT_EQ(launch->cannotOwn.cause, OwnerLockError::FolderCannotBeRead);
    EXPECT_EQ(launch->cannotOwn.folder, folder);
}

// Another user's process at the address the owner left, however it came there, is not listened to: the start
// waits for the owner to go and runs.
TEST(SoleInstance, ALaunchTrustsNoAnswerOfAnotherUser) {
    const int bound = boundAt("qb-stranger");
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
    auto owner = std::make_unique<OwnerLock>(testStoreFile());
    ASSERT_EQ(owner->Take(), OwnerLock::Taken::Owned);
    owner->Record("qb-stranger");
    std::thread goes([&] {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        owner.reset();
    });
    const auto launch = claim();
    goes.join();
    kill(stranger, SIGKILL);
    waitpid(stranger, nullptr, 0);
    EXPECT_EQ(launch.outcome, Outcome::Running);
}

// Connects to the running copy as `user`; the descriptor, or -1.
int connectAs(const std::string& name, uid_t user, int flags = 0) {
    const int launch = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | flags, 0);
    sockaddr_un to{};
    const socklen_t size = abstractAddress(name, to);
    if (setresuid(-1, user, -1) != 0) return -1;
    const int connected = connect(launch, reinterpret_cast<sockaddr*>(&to), size);
    if (setresuid(-1, 0, -1) != 0) std::abort();
    if (connected == 0) return launch;
    close(launch);
    return -1;
}

// A connection to the running copy from another user's process, or one that says nothing, is dropped without
// an answer; however many of them, later starts still reach the copy.
TEST(SoleInstance, TheRunningCopyAnswersOnlyItsUsersStarts) {
    int launches = 0;
    auto running = claim([&] { ++launches; });
    ASSERT_EQ(running.outcome, Outcome::Running);
    const std::string address = recordedAddress();
    ASSERT_FALSE(address.empty());
    // Dropped: the read sees the end, without an answer.
    const auto droppedWithoutAnswer = [](int launch) {
        fcntl(launch, F_SETFL, O_NONBLOCK);
        char answer = 0;
        ssize_t got = -1;
        const bool ended = waitFor([&] { return (got = read(launch, &answer, 1)) >= 0; });
        close(launch);
        return ended && got == 0;
    };

    // An abstract socket has no mode: anyone who learnt its name can connect.
    const int stranger = connectAs(address, 65534);
    ASSERT_GE(stranger, 0);
    const QByteArray request = qgetenv("DISPLAY") + '\n';
    ASSERT_EQ(write(stranger, request.constData(), request.size()), request.size());
    EXPECT_TRUE(droppedWithoutAnswer(stranger));
    EXPECT_EQ(launches, 0) << "a stranger brought the copy forward";

    // Far more silent connections than descriptors are left to the copy.
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    const rlimit before = limit;
    const auto open = static_cast<rlim_t>(std::distance(fs::directory_iterator("/proc/self/fd"), {}));
    limit.rlim_cur = open + 64;
    setrlimit(RLIMIT_NOFILE, &limit);
    const pid_t flood = fork();
    if (flood == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        setrlimit(RLIMIT_NOFILE, &before);
        for (int silent = 0; silent < 2000; ++silent)
            connectAs(address, 0);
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

// However many connections come at once, before the silent ones are dropped, the running copy keeps
// descriptors of its own: for the store it saves, for the windows it opens.
TEST(SoleInstance, ManyConnectionsAtOnceLeaveTheCopyItsDescriptors) {
    auto running = claim();
    ASSERT_EQ(running.outcome, Outcome::Running);
    const std::string address = recordedAddress();
    ASSERT_FALSE(address.empty());
    int made[2];
    ASSERT_EQ(pipe2(made, O_CLOEXEC | O_NONBLOCK), 0);
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    const rlimit before = limit;
    constexpr rlim_t kSpare = 48;
    limit.rlim_cur = static_cast<rlim_t>(std::distance(fs::directory_iterator("/proc/self/fd"), {})) + kSpare;
    setrlimit(RLIMIT_NOFILE, &limit);
    const pid_t flood = fork();
    if (flood == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        setrlimit(RLIMIT_NOFILE, &before);
        int connected = 0;
        QElapsedTimer trying;
        trying.start();
        while (connected < 200 && trying.elapsed() < 500)
            connectAs(address, geteuid(), SOCK_NONBLOCK) >= 0 ? ++connected : usleep(1000);
        if (write(made[1], &connected, sizeof connected) != sizeof connected) _exit(1);
        pause();
        _exit(0);
    }
    close(made[1]);
    int connected = 0;
    // Well within the time after which silent connections are dropped.
    waitFor([&] { return read(made[0], &connected, sizeof connected) == sizeof connected; }, 800);
    close(made[0]);
    std::vector<int> own;
    for (rlim_t file = 0; file < kSpare / 2; ++file)
        own.push_back(::open("/dev/null", O_RDONLY | O_CLOEXEC));
    setrlimit(RLIMIT_NOFILE, &before);
    kill(flood, SIGKILL);
    waitpid(flood, nullptr, 0);
    const bool ownOpened = std::ranges::none_of(own, [](int fd) { return fd < 0; });
    for (const int fd : own)
        if (fd >= 0) close(fd);
    EXPECT_GT(connected, static_cast<int>(kSpare)) << "too few connections to show anything";
    EXPECT_TRUE(ownOpened) << "the connections used up the copy's descriptors";
}

// A copy that ends without writing gives back what only a copy that goes on needs: where no descriptor was
// left, the two of its socket and its folder's watch can be opened again. The lock stays held meanwhile.
TEST(SoleInstance, WindingDownGivesBackItsDescriptorsAndKeepsTheLock) {
    auto running = claim();
    ASSERT_EQ(running.outcome, Outcome::Running);
    {
        NoDescriptorLeft none;
        ASSERT_TRUE(none.held());
        running.instance->windDown();
        const int first = open("/", O_RDONLY | O_CLOEXEC);
        const int second = open("/", O_RDONLY | O_CLOEXEC);
        EXPECT_GE(first, 0);
        EXPECT_GE(second, 0);
        close(first);
        close(second);
    }
    OwnerLock other(testStoreFile());
    EXPECT_EQ(other.Take(), OwnerLock::Taken::HeldElsewhere);
}

} // namespace
