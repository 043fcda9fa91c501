#include "framework/OwnerLock.h"
#include "support/FirstOpenFails.h"
#include "support/ItemsThatAreNotFiles.h"
#include "support/NoDescriptorLeft.h"
#include "support/NoPermissionBypass.h"
#include "support/OtherUsersLocks.h"
#include "support/ScopedMount.h"
#include "support/ScopedVariable.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <optional>
#include <fstream>
#include <functional>
#include <pwd.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace fs = std::filesystem;

namespace {

class OwnerLockTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char name[] = "/tmp/qb-ownerlock-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        root = name;
        fs::permissions(root, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
        fs::create_directory(root / "runtime");
        fs::permissions(root / "runtime", fs::perms::owner_all);
        fs::create_directory(root / "tmp");
        fs::permissions(root / "tmp", fs::perms::all | fs::perms::sticky_bit);
        runtime.emplace("XDG_RUNTIME_DIR", (root / "runtime").string());
        tmp.emplace("TMPDIR", (root / "tmp").string());
    }
    void TearDown() override {
        endProcesses();
        fs::permissions(root, fs::perms::owner_all);
        for (const auto& item : fs::recursive_directory_iterator(root))
            if (item.is_directory() && !item.is_symlink()) fs::permissions(item.path(), fs::perms::owner_all);
        fs::remove_all(root);
    }

    // A first start on a fresh account: the Preferences folder is not there yet.
    FolderItem storeFile() const { return FolderItem(root / "config/store"); }

    // Another process, as `user` (no name: this test's own), that tries to own `file` once and, when it
    // owns it, holds it until the test ends. Its answer comes back.
    // `prepare` runs there first (its environment).
    OwnerLock::Taken takenByAnotherProcess(const FolderItem& file, const char* user = nullptr,
                                           const std::function<void()>& prepare = {}) {
        int answer[2];
        if (pipe(answer) != 0) return OwnerLock::Taken::Unavailable;
        const passwd* account = user != nullptr ? getpwnam(user) : nullptr;
        const pid_t pid = fork();
        if (pid == 0) {
            if (account != nullptr && (setgid(account->pw_gid) != 0 || setuid(account->pw_uid) != 0)) _exit(1);
            if (prepare) prepare();
            OwnerLock lock(file);
            const char taken = static_cast<char>('0' + static_cast<int>(lock.Take()));
            if (write(answer[1], &taken, 1) != 1) _exit(1);
            pause();
            _exit(0);
        }
        processes.push_back(pid);
        char taken = '9';
        close(answer[1]);
        if (read(answer[0], &taken, 1) != 1) taken = '9';
        close(answer[0]);
        return static_cast<OwnerLock::Taken>(taken - '0');
    }

    // What a Take made once by another process, as `user`, under `mask`, came to; the process ends after it.
    struct Outcome {
        OwnerLock::Taken taken = OwnerLock::Taken::Unavailable;
        // The failure's value, and whether it is a system error (else an OwnerLockError).
        int failure = 0;
        bool systemFailure = false;
        OwnerLock::InPlace inPlace = OwnerLock::InPlace::Nothing;
        bool answered = false;
    };
    Outcome takeOnceAs(const char* user, const OwnerLockCalls& calls = OwnerLockCalls::System(),
                       mode_t mask = 022) {
        int answer[2];
        if (pipe(answer) != 0) return {};
        const passwd* account = getpwnam(user);
        if (account == nullptr) return {};
        const pid_t pid = fork();
        if (pid == 0) {
            if (setgid(account->pw_gid) != 0 || setuid(account->pw_uid) != 0) _exit(1);
            umask(mask);
            OwnerLock lock(storeFile(), calls);
            const OwnerLock::Taken taken = lock.Take();
            const Outcome outcome{taken, lock.failure().value(), lock.failure().category() == std::generic_category(),
                                  lock.unavailable().inPlace, true};
            _exit(write(answer[1], &outcome, sizeof outcome) == sizeof outcome ? 0 : 1);
        }
        close(answer[1]);
        Outcome outcome;
        if (read(answer[0], &outcome, sizeof outcome) != sizeof outcome) outcome = {};
        close(answer[0]);
        waitpid(pid, nullptr, 0);
        return outcome;
    }

    void endProcesses() {
        for (pid_t pid : processes) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        processes.clear();
    }

    // Gives the tree under the test's folder to `user`.
    void giveTo(const char* user) const {
        const passwd* account = getpwnam(user);
        ASSERT_NE(account, nullptr);
        for (const auto& item : fs::recursive_directory_iterator(root))
            ASSERT_EQ(lchown(item.path().c_str(), account->pw_uid, account->pw_gid), 0);
        ASSERT_EQ(chown(root.c_str(), account->pw_uid, account->pw_gid), 0);
    }

    // The lock of storeFile().
    fs::path lockFile() const { return root / "config/.store.lock"; }

    fs::path root;
    std::vector<pid_t> processes;
    std::optional<ScopedVariable> runtime;
    std::optional<ScopedVariable> tmp;
};

TEST_F(OwnerLockTest, OneOwnerAtATimeUntilItGoes) {
    auto first = std::make_unique<OwnerLock>(storeFile());
    ASSERT_EQ(first->Take(), OwnerLock::Taken::Owned);
    OwnerLock second(storeFile());
    EXPECT_EQ(second.Take(), OwnerLock::Taken::HeldElsewhere);
    EXPECT_EQ(second.Take(), OwnerLock::Taken::HeldElsewhere) << "asking again changes nothing";
    first.reset();
    EXPECT_EQ(second.Take(), OwnerLock::Taken::Owned);
}

TEST_F(OwnerLockTest, AKilledOwnerHoldsItNoLonger) {
    ASSERT_EQ(takenByAnotherProcess(storeFile()), OwnerLock::Taken::Owned);
    OwnerLock next(storeFile());
    EXPECT_EQ(next.Take(), OwnerLock::Taken::HeldElsewhere);

    kill(processes.back(), SIGKILL);
    waitpid(processes.back(), nullptr, 0);
    processes.pop_back();
    EXPECT_EQ(next.Take(), OwnerLock::Taken::Owned);
}

// The owner opens a link or the help with another application, which may run long after it has gone.
TEST_F(OwnerLockTest, AProgramTheOwnerStartedDoesNotHoldIt) {
    auto owner = std::make_unique<OwnerLock>(storeFile());
    ASSERT_EQ(owner->Take(), OwnerLock::Taken::Owned);
    pid_t started = 0;
    const char* argv[] = {"sleep", "30", nullptr};
    ASSERT_EQ(posix_spawnp(&started, "sleep", nullptr, nullptr, const_cast<char**>(argv), environ), 0);
    processes.push_back(started);
    owner.reset();

    OwnerLock next(storeFile());
    EXPECT_EQ(next.Take(), OwnerLock::Taken::Owned);
}

// A start of the user (daemon, whom modes bind) by what stands in the lock's place and how opening it ends.
// Only what is not the user's lock goes; a lock of the user's that cannot be opened is told, never removed,
// for a copy may hold it.
TEST_F(OwnerLockTest, WhatStandsInTheLocksPlaceByHowItsOpeningEnds) {
    using Taken = OwnerLock::Taken;
    using InPlace = OwnerLock::InPlace;
    // What is left at the lock's name.
    enum class Left { UsersLock, TheSameItem, Nothing };
    struct Expected {
        Taken taken;
        // A system error the take fails with.
        int failure;
        InPlace inPlace;
        Left left;
    };
    struct Case {
        const char* what;
        // Lays it out in the folder, owned by daemon unless it says otherwise.
        std::function<bool(const fs::path& lock)> make;
        // By the opening: as the system does it, refused, out of descriptors.
        Expected opened, refused, outOfDescriptors;
        // Held by another process of the user's while the start takes it.
        bool held = false;
    };
    const passwd* user = getpwnam("daemon");
    ASSERT_NE(user, nullptr);
    const auto usersFile = [user](const fs::path& p, mode_t mode) {
        return static_cast<bool>(std::ofstream(p) << "") && chmod(p.c_str(), mode) == 0 &&
               chown(p.c_str(), user->pw_uid, user->pw_gid) == 0;
    };
    const auto strangers = [](const fs::path& p) {
        return static_cast<bool>(std::ofstream(p) << "taken") && chmod(p.c_str(), 0644) == 0 &&
               chown(p.c_str(), 65534, 65534) == 0;
    };
    const Expected owned{Taken::Owned, 0, InPlace::Nothing, Left::UsersLock};
    const auto told = [](int error) { return Expected{Taken::Unavailable, error, InPlace::UsersLock, Left::TheSameItem}; };
    const Expected notFolder{Taken::Unavailable, ENOTEMPTY, InPlace::Folder, Left::TheSameItem};
    const Case cases[] = {
        {"nothing", [](const fs::path&) { return true; }, owned,
         {Taken::Unavailable, EACCES, InPlace::Nothing, Left::Nothing},
         {Taken::Unavailable, EMFILE, InPlace::Nothing, Left::Nothing}},
        {"the user's lock, free", [&](const fs::path& p) { return usersFile(p, 0600); }, owned, told(EACCES),
         told(EMFILE)},
        {"the user's lock, held", [&](const fs::path& p) { return usersFile(p, 0600); },
         {Taken::HeldElsewhere, 0, InPlace::Nothing, Left::TheSameItem}, told(EACCES), told(EMFILE), true},
        {"the user's file of mode 0400", [&](const fs::path& p) { return usersFile(p, 0400); }, told(EACCES),
         told(EACCES), told(EMFILE)},
        {"another user's file", strangers, owned, owned, owned},
        {"a link", [](const fs::path& p) { return symlink("elsewhere", p.c_str()) == 0; }, owned, owned, owned},
        {"a FIFO", [](const fs::path& p) { return MakeSpecialItem(SpecialItem::Fifo, p); }, owned, owned, owned},
        {"a folder", [](const fs::path& p) { return fs::create_directory(p); }, owned, owned, owned},
        {"a folder of the user's with something in it",
         [&](const fs::path& p) { return fs::create_directory(p) && usersFile(p / "kept", 0600); }, notFolder,
         notFolder, notFolder},
    };
    for (const Case& c : cases) {
        for (const int opening : {0, EACCES, EMFILE}) {
            SCOPED_TRACE(std::string(c.what) + ", opened with " + (opening != 0 ? strerror(opening) : "success"));
            fs::create_directories(root / "config");
            ASSERT_EQ(chown((root / "config").c_str(), user->pw_uid, user->pw_gid), 0);
            ASSERT_TRUE(c.make(lockFile()));
            if (fs::is_directory(fs::symlink_status(lockFile())) && fs::exists(lockFile() / "kept")) {
                ASSERT_EQ(chown(lockFile().c_str(), user->pw_uid, user->pw_gid), 0);
            }
            if (c.held) {
                ASSERT_EQ(takenByAnotherProcess(storeFile(), "daemon"), OwnerLock::Taken::Owned);
            }
            struct stat before {};
            const bool was = lstat(lockFile().c_str(), &before) == 0;

            firstOpenFails = opening;
            const Outcome outcome = takeOnceAs("daemon", {FirstOpenFails, ::flock});
            const Expected& expected = opening == 0 ? c.opened : opening == EACCES ? c.refused : c.outOfDescriptors;
            ASSERT_TRUE(outcome.answered);
            EXPECT_EQ(outcome.taken, expected.taken);
            if (expected.failure != 0) {
                EXPECT_TRUE(outcome.systemFailure);
                EXPECT_EQ(outcome.failure, expected.failure) << strerror(outcome.failure);
            }
            EXPECT_EQ(outcome.inPlace, expected.inPlace);
            struct stat after {};
            const bool is = lstat(lockFile().c_str(), &after) == 0;
            switch (expected.left) {
            case Left::UsersLock:
                EXPECT_TRUE(is && S_ISREG(after.st_mode) && after.st_uid == user->pw_uid &&
                            (after.st_mode & 07777) == 0600);
                break;
            case Left::TheSameItem:
                EXPECT_TRUE(was && is && after.st_ino == before.st_ino && after.st_mode == before.st_mode)
                    << "what stood there was removed or changed";
                break;
            case Left::Nothing:
                EXPECT_FALSE(is);
                break;
            }
            endProcesses();
            fs::remove_all(root / "config");
        }
    }
}

// Made under any umask, the lock is the user's to open, so that a later start finds it held.
TEST_F(OwnerLockTest, TheLockIsTheUsersToOpenWhateverTheUmask) {
    fs::create_directories(root / "config");
    giveTo("daemon");
    for (const mode_t mask : {0277, 0077, 0}) {
        SCOPED_TRACE(mask);
        ASSERT_EQ(takenByAnotherProcess(storeFile(), "daemon", [mask] { umask(mask); }), OwnerLock::Taken::Owned);
        struct stat status {};
        ASSERT_EQ(stat(lockFile().c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, 0600u);
        EXPECT_EQ(takeOnceAs("daemon").taken, OwnerLock::Taken::HeldElsewhere);
        endProcesses();
        fs::remove(lockFile());
    }
}

// However often its lock is deleted, the owner holds one descriptor for it, not one per lock it made.
TEST_F(OwnerLockTest, ALockDeletedAgainAndAgainCostsTheOwnerNoDescriptor) {
    const auto open = [] { return std::distance(fs::directory_iterator("/proc/self/fd"), {}); };
    OwnerLock owner(storeFile());
    ASSERT_EQ(owner.Take(), OwnerLock::Taken::Owned);
    const auto before = open();
    for (int deleted = 0; deleted < 300; ++deleted) {
        fs::remove(lockFile());
        ASSERT_EQ(owner.KeepHeld(), OwnerLock::Taken::Owned);
    }
    EXPECT_LE(open(), before);
    EXPECT_EQ(OwnerLock(storeFile()).Take(), OwnerLock::Taken::HeldElsewhere);
}

// Words that cannot be written (a full disk) are told, and written by the next look at the lock once there is
// room.
TEST_F(OwnerLockTest, WordsThatCannotBeWrittenAreWrittenOnceThereIsRoom) {
    const ScopedMount small(ScopedMount::Kind::Tmpfs, root / "config", root / "config");
    if (!small.refused().empty()) GTEST_SKIP() << small.refused();
    {
        std::ofstream filler(root / "config/filler");
        const std::string block(4096, 'x');
        while (filler.write(block.data(), block.size()))
            ;
    }
    OwnerLock owner(storeFile());
    ASSERT_EQ(owner.Take(), OwnerLock::Taken::Owned);
    EXPECT_FALSE(owner.Record("here"));
    EXPECT_EQ(owner.failure(), std::errc::no_space_on_device);
    OwnerLock later(storeFile());
    ASSERT_EQ(later.Take(), OwnerLock::Taken::HeldElsewhere);
    EXPECT_EQ(later.Recorded(), "");
    EXPECT_EQ(owner.KeepHeld(), OwnerLock::Taken::Owned) << "still owned, words or not";

    fs::remove(root / "config/filler");
    EXPECT_EQ(owner.KeepHeld(), OwnerLock::Taken::Owned);
    EXPECT_TRUE(owner.recorded());
    EXPECT_EQ(later.Recorded(), "here");
}

// A lock deleted each time it is made: the take gives up after a few tries and says so.
TEST_F(OwnerLockTest, ALockThatNeverStaysIsToldAfterAFewTries) {
    const FailIfStuck orFail(10);
    static fs::path lock;
    lock = lockFile();
    OwnerLock owner(storeFile(), {OwnerLockCalls::System().open, [](int fd, int operation) {
                                      fs::remove(lock);
                                      return flock(fd, operation);
                                  }});
    EXPECT_EQ(owner.Take(), OwnerLock::Taken::Unavailable);
    EXPECT_EQ(owner.failure(), OwnerLockError::KeepsChanging);
}

// Another start removed the stranger's item from the lock's place just before this one's removal: the place
// has changed, and the lock is taken.
TEST_F(OwnerLockTest, AnItemAnotherStartRemovedFirstIsNoFailure) {
    static fs::path lock;
    lock = lockFile();
    fs::create_directories(root / "config");
    fs::create_symlink("elsewhere", lock);
    OwnerLock start(storeFile(),
                    {OwnerLockCalls::System().open, ::flock, [](int folder, const char* name, int flags) {
                         fs::remove(lock);
                         return ::unlinkat(folder, name, flags);
                     }});
    EXPECT_EQ(start.Take(), OwnerLock::Taken::Owned) << start.failure().message();
    EXPECT_EQ(OwnerLock(storeFile()).Take(), OwnerLock::Taken::HeldElsewhere);
}

// A write that takes nothing (and tells no error) is a failure, not a wait for ever.
TEST_F(OwnerLockTest, WordsThatNoWriteTakesAreAFailure) {
    const FailIfStuck orFail(10);
    OwnerLock owner(storeFile(), {OwnerLockCalls::System().open, ::flock, ::unlinkat,
                                  [](int, const void*, size_t, off_t) -> ssize_t { return 0; }});
    ASSERT_EQ(owner.Take(), OwnerLock::Taken::Owned);
    EXPECT_FALSE(owner.Record("here"));
    EXPECT_FALSE(owner.recorded());
    EXPECT_EQ(owner.failure(), std::errc::io_error);
}

// Shorter words after longer ones leave nothing of the longer after them.
TEST_F(OwnerLockTest, ShorterWordsLeaveNothingOfTheLongerOnes) {
    OwnerLock owner(storeFile());
    ASSERT_EQ(owner.Take(), OwnerLock::Taken::Owned);
    ASSERT_TRUE(owner.Record("a long address to listen at"));
    ASSERT_TRUE(owner.Record("short"));
    OwnerLock later(storeFile());
    ASSERT_EQ(later.Take(), OwnerLock::Taken::HeldElsewhere);
    EXPECT_EQ(later.Recorded(), "short");
}

// Two processes of one user on one store, the Preferences folder laid out as a user may find it: the
// second never owns it beside the first.
struct SharedStoreCase {
    const char* what;
    // Lays the folders out under the test's folder, before the first owner.
    std::function<void(const fs::path& root)> layOut;
    const char* first;
    const char* second;
    // Done to the folders while the first owns the store.
    std::function<void(const fs::path& root)> meanwhile;
    // Before the user's owners: a run under sudo, as root with the user's environment, owned the store.
    bool rootOwnedItFirst = false;
};

TEST_F(OwnerLockTest, NoSecondOwnerHoweverTheFolderIsLaidOut) {
    const SharedStoreCase cases[] = {
        {"a run under sudo before", [](const fs::path& r) { fs::create_directories(r / "config"); },
         "config/store", "config/store", {}, true},
        {"a read-only Preferences folder whose store is a link into a writable one",
         [](const fs::path& r) {
             fs::create_directories(r / "config");
             fs::create_directories(r / "shared");
             fs::create_symlink(r / "shared/store", r / "config/store");
         },
         "config/store", "config/store", {}},
        {"two Preferences folders whose stores link to one file",
         [](const fs::path& r) {
             fs::create_directories(r / "config");
             fs::create_directories(r / "other");
             fs::create_directories(r / "shared");
             fs::create_symlink(r / "shared/store", r / "config/store");
             fs::create_symlink("../shared/store", r / "other/store");
         },
         "config/store", "other/store", {}},
        {"a store linked within its own folder",
         [](const fs::path& r) {
             fs::create_directories(r / "config");
             fs::create_symlink("real", r / "config/store");
         },
         "config/store", "config/store", {}},
    };
    for (const SharedStoreCase& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(root / "config");
        fs::remove_all(root / "other");
        fs::remove_all(root / "shared");
        c.layOut(root);
        giveTo("nobody");
        if (c.rootOwnedItFirst) {
            ASSERT_EQ(OwnerLock(FolderItem(root / c.first)).Take(), OwnerLock::Taken::Owned);
        }
        // Made read-only once its owner is nobody, who cannot write into it then.
        if (fs::is_symlink(root / "config/store") && fs::exists(root / "shared"))
            fs::permissions(root / "config", fs::perms::owner_read | fs::perms::owner_exec);
        ASSERT_EQ(takenByAnotherProcess(FolderItem(root / c.first), "nobody"), OwnerLock::Taken::Owned);
        if (c.meanwhile) c.meanwhile(root);
        EXPECT_EQ(takenByAnotherProcess(FolderItem(root / c.second), "nobody"), OwnerLock::Taken::HeldElsewhere);
        endProcesses();
        fs::permissions(root / "config", fs::perms::owner_all);
    }
}

// The Preferences folder, and the folder its link leads into, are commonly readable by all, so that any user
// can lock them: nothing another user locks there keeps the user's start from owning the store.
TEST_F(OwnerLockTest, NoOtherUsersLockOnTheFoldersKeepsTheOwnerOut) {
    fs::create_directories(root / "config");
    fs::create_directories(root / "shared");
    fs::create_symlink(root / "shared/store", root / "config/store");
    const OtherUsersLocks stranger({root / "config", root / "shared"});
    ASSERT_TRUE(stranger.held());

    OwnerLock lock(FolderItem(root / "config/store"));
    EXPECT_EQ(lock.Take(), OwnerLock::Taken::Owned);
}

// Two starts of the user on one store, each with its own environment or its own path to the store: the
// second never owns it beside the first.
TEST_F(OwnerLockTest, NoSecondOwnerWhateverTheEnvironmentOrPath) {
    struct Case {
        const char* what;
        std::function<void()> firstPrepares;
        std::function<void()> secondPrepares;
        const char* secondStore;
    };
    const fs::path other = root / "other";
    const auto withoutRuntime = [] { unsetenv("XDG_RUNTIME_DIR"); };
    const Case cases[] = {
        {"one with a runtime folder, one without (cron, su, env -i)", {}, withoutRuntime, "config/store"},
        {"one without a runtime folder, one with", withoutRuntime, {}, "config/store"},
        {"another temporary folder and no runtime folder", withoutRuntime,
         [&] {
             unsetenv("XDG_RUNTIME_DIR");
             setenv("TMPDIR", other.c_str(), 1);
         },
         "config/store"},
        {"the runtime folder deleted and made again between them", {},
         [&] {
             fs::remove_all(root / "runtime");
             fs::create_directory(root / "runtime");
         },
         "config/store"},
        {"the home reached through a link", {}, {}, "home-link/config/store"},
    };
    fs::create_directories(other);
    fs::create_directory_symlink(root, root / "home-link");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(takenByAnotherProcess(storeFile(), nullptr, c.firstPrepares), OwnerLock::Taken::Owned);
        EXPECT_EQ(takenByAnotherProcess(FolderItem(root / c.secondStore), nullptr, c.secondPrepares),
                  OwnerLock::Taken::HeldElsewhere);
        endProcesses();
    }
}

TEST_F(OwnerLockTest, NoSecondOwnerThroughABindMount) {
    fs::create_directories(root / "config");
    const ScopedMount bound(ScopedMount::Kind::Bind, root / "config", root / "bound");
    if (!bound.refused().empty()) GTEST_SKIP() << bound.refused();
    ASSERT_EQ(takenByAnotherProcess(storeFile()), OwnerLock::Taken::Owned);
    EXPECT_EQ(OwnerLock(FolderItem(root / "bound/store")).Take(), OwnerLock::Taken::HeldElsewhere);
}

// Whatever another user (nobody) made first, where the lock lay once or where it lies, costs the user's start
// nothing: it owns the store. The user is not root here (daemon), whom some of those would stop.
TEST_F(OwnerLockTest, NothingAnotherUserMadeKeepsTheOwnerOut) {
    struct Case {
        const char* what;
        fs::path place;
        std::function<bool(const fs::path&)> make;
        // Locked by its maker, who can open it.
        bool held = false;
    };
    const passwd* user = getpwnam("daemon");
    ASSERT_NE(user, nullptr);
    const uid_t uid = user->pw_uid;
    const fs::path oldPlace = root / "tmp" / ("store-" + std::to_string(uid));
    const auto folder = [](const fs::path& p) { return fs::create_directory(p); };
    const auto file = [](const fs::path& p) { return static_cast<bool>(std::ofstream(p) << "taken"); };
    const auto openToAll = [&](const fs::path& p) { return file(p) && chmod(p.c_str(), 0666) == 0; };
    const auto link = [this](const fs::path& p) {
        fs::create_symlink(root / "tmp/elsewhere", p);
        return true;
    };
    const auto fifo = [](const fs::path& p) { return MakeSpecialItem(SpecialItem::Fifo, p); };
    const auto socket = [](const fs::path& p) { return MakeSpecialItem(SpecialItem::Socket, p); };
    const Case cases[] = {
        {"a folder where the lock lay once", oldPlace, folder},
        {"a file where the lock lay once", oldPlace, file},
        {"a link where the lock lay once", oldPlace, link},
        {"a FIFO where the lock lay once", oldPlace, fifo},
        {"a file in the lock's place", lockFile(), file},
        {"a link in the lock's place", lockFile(), link},
        {"a FIFO in the lock's place", lockFile(), fifo},
        {"a socket in the lock's place", lockFile(), socket},
        {"a folder in the lock's place", lockFile(), folder},
        {"a file open to all in the lock's place, locked by its maker", lockFile(), openToAll, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::create_directories(root / "config");
        ASSERT_EQ(chown((root / "config").c_str(), uid, user->pw_gid), 0);
        ASSERT_TRUE(c.make(c.place));
        ASSERT_EQ(lchown(c.place.c_str(), 65534, 65534), 0);
        std::optional<OtherUsersLocks> held;
        if (c.held) held.emplace(std::vector<fs::path>{c.place});
        ASSERT_TRUE(!held || held->held());
        EXPECT_EQ(takenByAnotherProcess(storeFile(), "daemon", [] { unsetenv("XDG_RUNTIME_DIR"); }),
                  OwnerLock::Taken::Owned);
        struct stat status {};
        ASSERT_EQ(lstat(lockFile().c_str(), &status), 0);
        EXPECT_TRUE(S_ISREG(status.st_mode) && status.st_uid == uid && (status.st_mode & 0777) == 0600);
        endProcesses();
        fs::remove_all(root / "config");
        fs::remove_all(oldPlace);
    }
}

// No other user can take the user's lock, hold it, nor put one of theirs in its place; nor read what the
// owner leaves there for the user's later starts.
TEST_F(OwnerLockTest, TheLockAndItsWordsAreTheUsersAlone) {
    fs::create_directories(root / "config");
    OwnerLock owner(storeFile());
    ASSERT_EQ(owner.Take(), OwnerLock::Taken::Owned);
    owner.Record("where I listen");
    OwnerLock later(storeFile());
    ASSERT_EQ(later.Take(), OwnerLock::Taken::HeldElsewhere);
    EXPECT_EQ(later.Recorded(), "where I listen");

    EXPECT_EQ(takenByAnotherProcess(storeFile(), "nobody"), OwnerLock::Taken::Unavailable);
    const pid_t stranger = fork();
    if (stranger == 0) {
        if (setgid(65534) != 0 || setuid(65534) != 0) _exit(1);
        _exit(open(lockFile().c_str(), O_RDONLY) < 0 && errno == EACCES ? 0 : 2);
    }
    int status = 0;
    ASSERT_EQ(waitpid(stranger, &status, 0), stranger);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "another user opened the lock";
    owner.KeepHeld();
    EXPECT_EQ(later.Take(), OwnerLock::Taken::HeldElsewhere) << "the lock is still the owner's";
}

// Root run with the user's home (sudo keeping HOME) leaves the store to the user's running copy; once that
// copy has gone, root's start takes the user's lock as any left by another user.
TEST_F(OwnerLockTest, RootWithTheUsersHomeLeavesTheStoreToTheUsersCopy) {
    fs::create_directories(root / "config");
    giveTo("daemon");
    ASSERT_EQ(takenByAnotherProcess(storeFile(), "daemon"), OwnerLock::Taken::Owned);
    ASSERT_EQ(geteuid(), 0u);
    EXPECT_EQ(OwnerLock(storeFile()).Take(), OwnerLock::Taken::HeldElsewhere);
    kill(processes.back(), SIGKILL);
    waitpid(processes.back(), nullptr, 0);
    processes.pop_back();
    EXPECT_EQ(OwnerLock(storeFile()).Take(), OwnerLock::Taken::Owned);
}

// A lock file made looser by the user is taken back as the user's alone.
TEST_F(OwnerLockTest, ALooseLockOfTheUsersIsMadeTheirsAlone) {
    fs::create_directories(root / "config");
    std::ofstream(lockFile()) << "";
    chmod(lockFile().c_str(), 0666);
    OwnerLock owner(storeFile());
    ASSERT_EQ(owner.Take(), OwnerLock::Taken::Owned);
    struct stat status {};
    ASSERT_EQ(stat(lockFile().c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
}

// Where another user may write in the store's folder and has put a file in the lock's place, which the user
// cannot remove, the start is told where, what stands there and why it stays.
TEST_F(OwnerLockTest, ALockPlaceTakenInASharedFolderIsToldWithTheReason) {
    fs::create_directories(root / "config");
    fs::permissions(root / "config", fs::perms::all | fs::perms::sticky_bit);
    std::ofstream(lockFile()) << "taken";
    ASSERT_EQ(chown(lockFile().c_str(), 65534, 65534), 0);
    ASSERT_EQ(chown((root / "config").c_str(), 65534, 65534), 0);
    const NoPermissionBypass asTheModesSay;
    ASSERT_TRUE(asTheModesSay.held());
    OwnerLock lock(storeFile());
    EXPECT_EQ(lock.Take(), OwnerLock::Taken::Unavailable);
    EXPECT_EQ(lock.failure(), std::errc::operation_not_permitted);
    EXPECT_EQ(lock.unavailable().inPlace, OwnerLock::InPlace::OtherUsersFile);
    EXPECT_EQ(lock.folder(), root / "config");
}

// The lock deleted under its owner, alone or with the whole Preferences folder: the owner makes it again, with
// its words, and a later start still finds it held.
TEST_F(OwnerLockTest, ALockDeletedUnderItsOwnerIsMadeAgain) {
    OwnerLock owner(storeFile());
    ASSERT_EQ(owner.Take(), OwnerLock::Taken::Owned);
    owner.Record("here");
    for (const bool wholeFolder : {false, true}) {
        SCOPED_TRACE(wholeFolder ? "the Preferences folder deleted" : "the lock deleted");
        if (wholeFolder)
            fs::remove_all(root / "config");
        else
            fs::remove(lockFile());
        EXPECT_EQ(owner.KeepHeld(), OwnerLock::Taken::Owned);
        OwnerLock later(storeFile());
        EXPECT_EQ(later.Take(), OwnerLock::Taken::HeldElsewhere);
        EXPECT_EQ(later.Recorded(), "here");
    }
}

// A start took a new lock before the owner could make its deleted one again: the owner learns that it is no
// longer alone.
TEST_F(OwnerLockTest, AnOwnerLearnsThatAnotherTookTheLockMeanwhile) {
    OwnerLock owner(storeFile());
    ASSERT_EQ(owner.Take(), OwnerLock::Taken::Owned);
    fs::remove(lockFile());
    OwnerLock second(storeFile());
    ASSERT_EQ(second.Take(), OwnerLock::Taken::Owned);
    EXPECT_EQ(owner.KeepHeld(), OwnerLock::Taken::HeldElsewhere);
}

// A lock that cannot be looked at (no descriptor left, a folder that cannot be searched) may stand: it is
// told as not checked, with the system's reason, and nothing is made in its place; the owner holds it still.
TEST_F(OwnerLockTest, ALockThatCannotBeLookedAtIsToldAsNotChecked) {
    OwnerLock owner(storeFile());
    ASSERT_EQ(owner.Take(), OwnerLock::Taken::Owned);
    struct stat made {};
    ASSERT_EQ(stat(lockFile().c_str(), &made), 0);
    const fs::path folder = root / "config";
    for (const bool noDescriptor : {true, false}) {
        SCOPED_TRACE(noDescriptor ? "no descriptor left" : "a folder that cannot be searched");
        OwnerLock::Taken kept;
        {
            NoPermissionBypass asTheUser;
            ASSERT_TRUE(asTheUser.held());
            std::optional<NoDescriptorLeft> none;
            if (noDescriptor) {
                ASSERT_TRUE(none.emplace().held());
            }
            const fs::perms before = fs::status(folder).permissions();
            if (!noDescriptor) fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_write);
            kept = owner.KeepHeld();
            fs::permissions(folder, before);
        }
        EXPECT_EQ(kept, OwnerLock::Taken::Unavailable);
        EXPECT_TRUE(owner.unavailable().unchecked);
        EXPECT_EQ(owner.failure(),
                  noDescriptor ? std::errc::too_many_files_open : std::errc::permission_denied)
            << owner.failure().message();
        struct stat now {};
        ASSERT_EQ(stat(lockFile().c_str(), &now), 0);
        EXPECT_EQ(now.st_ino, made.st_ino) << "the lock was made again";
        EXPECT_EQ(owner.KeepHeld(), OwnerLock::Taken::Owned);
        EXPECT_FALSE(owner.unavailable().unchecked);
        EXPECT_EQ(OwnerLock(storeFile()).Take(), OwnerLock::Taken::HeldElsewhere);
    }
}

// Deleted between its opening and its locking, a lock is one that no later start finds: it is taken anew.
TEST_F(OwnerLockTest, ALockDeletedWhileItIsTakenIsTakenAgain) {
    static fs::path folder;
    folder = root / "config";
    OwnerLock first(storeFile(), {OwnerLockCalls::System().open, [](int fd, int operation) {
                                      static bool deleted = false;
                                      if (!std::exchange(deleted, true))
                                          for (const auto& item : fs::directory_iterator(folder))
                                              fs::remove(item.path());
                                      return flock(fd, operation);
                                  }});
    ASSERT_EQ(first.Take(), OwnerLock::Taken::Owned);
    OwnerLock later(storeFile());
    EXPECT_EQ(later.Take(), OwnerLock::Taken::HeldElsewhere);
}

// A network folder whose server keeps no locks: nothing tells whether another process writes the file.
TEST_F(OwnerLockTest, AFileSystemWithoutLocksIsToldWithTheReason) {
    OwnerLock lock(storeFile(), {OwnerLockCalls::System().open, [](int, int) {
                                     errno = ENOLCK;
                                     return -1;
                                 }});
    EXPECT_EQ(lock.Take(), OwnerLock::Taken::Unavailable);
    EXPECT_EQ(lock.failure(), std::errc::no_lock_available);
    EXPECT_EQ(lock.folder(), root / "config");
}

// A Preferences folder the user cannot read: told as such, not as a folder without a store.
TEST_F(OwnerLockTest, AFolderThatCannotBeReadIsToldSo) {
    fs::create_directories(root / "config");
    std::ofstream(root / "config/store") << "the user's plates";
    fs::permissions(root / "config", fs::perms::none);
    const NoPermissionBypass asTheModesSay;
    ASSERT_TRUE(asTheModesSay.held());
    OwnerLock lock(storeFile());
    EXPECT_EQ(lock.Take(), OwnerLock::Taken::Unavailable);
    EXPECT_EQ(lock.failure(), OwnerLockError::FolderCannotBeRead);
    EXPECT_EQ(lock.folder(), root / "config");
}

// Cleanslate leaves nothing of the owner's: the lock's file goes with the lock.
TEST_F(OwnerLockTest, ADiscardedLockLeavesNothing) {
    OwnerLock owner(storeFile());
    ASSERT_EQ(owner.Take(), OwnerLock::Taken::Owned);
    owner.Discard();
    EXPECT_FALSE(fs::exists(fs::symlink_status(lockFile())));
    EXPECT_EQ(OwnerLock(storeFile()).Take(), OwnerLock::Taken::Owned);
}

// An owner whose lock was deleted, and taken anew by a later start, leaves that start's lock where it stands
// when it goes.
TEST_F(OwnerLockTest, ADiscardLeavesALockThatIsNotItsOwn) {
    OwnerLock first(storeFile());
    ASSERT_EQ(first.Take(), OwnerLock::Taken::Owned);
    fs::remove(lockFile());
    ASSERT_EQ(takenByAnotherProcess(storeFile()), OwnerLock::Taken::Owned);
    first.Discard();
    EXPECT_TRUE(fs::is_regular_file(lockFile()));
    EXPECT_EQ(OwnerLock(storeFile()).Take(), OwnerLock::Taken::HeldElsewhere);
}

} // namespace
