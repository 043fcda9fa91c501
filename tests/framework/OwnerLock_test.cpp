#include "framework/OwnerLock.h"
#include "support/OtherUsersLocks.h"
#include "support/ScopedVariable.h"

#include <gtest/gtest.h>

#include <csignal>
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
        for (pid_t pid : processes) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        fs::permissions(root, fs::perms::owner_all);
        for (const auto& item : fs::recursive_directory_iterator(root))
            if (item.is_directory() && !item.is_symlink()) fs::permissions(item.path(), fs::perms::owner_all);
        fs::remove_all(root);
    }

    // A first start on a fresh account: the Preferences folder is not there yet.
    FolderItem storeFile() const { return FolderItem(root / "config/store"); }

    // Another process, as `user` (no name: this test's own), that tries to own `file` once and, when it
    // owns it, holds it until the test ends. Its answer comes back.
    OwnerLock::Taken takenByAnotherProcess(const FolderItem& file, const char* user = nullptr) {
        int answer[2];
        if (pipe(answer) != 0) return OwnerLock::Taken::Unavailable;
        const passwd* account = user != nullptr ? getpwnam(user) : nullptr;
        const pid_t pid = fork();
        if (pid == 0) {
            if (account != nullptr && (setgid(account->pw_gid) != 0 || setuid(account->pw_uid) != 0)) _exit(1);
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

    // Gives the tree under the test's folder to `user`.
    void giveTo(const char* user) const {
        const passwd* account = getpwnam(user);
        ASSERT_NE(account, nullptr);
        for (const auto& item : fs::recursive_directory_iterator(root))
            ASSERT_EQ(lchown(item.path().c_str(), account->pw_uid, account->pw_gid), 0);
        ASSERT_EQ(chown(root.c_str(), account->pw_uid, account->pw_gid), 0);
    }

    // The lock's folder and the program's own temporary folder, in the test's folder.
    void usePrivateFolderOnlyInTemporary() { runtime.emplace("XDG_RUNTIME_DIR", std::nullopt); }
    fs::path privateFolderInTemporary() const { return root / "tmp" / ("store-" + std::to_string(geteuid())); }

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
    EXPECT_FALSE(fs::exists(root / "config")) << "the lock leaves nothing beside the store";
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
        {"everything in the Preferences folder deleted under the owner",
         [](const fs::path& r) { fs::create_directories(r / "config"); }, "config/store", "config/store",
         [](const fs::path& r) {
             for (const auto& item : fs::directory_iterator(r / "config"))
                 fs::remove_all(item.path());
         }},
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
        for (pid_t pid : processes) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        processes.clear();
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

// A clean-up of the temporary folder deletes the lock under its owner: the owner makes it again, and a later
// start still finds it held.
TEST_F(OwnerLockTest, ALockDeletedUnderItsOwnerIsMadeAgain) {
    usePrivateFolderOnlyInTemporary();
    OwnerLock owner(storeFile());
    ASSERT_EQ(owner.Take(), OwnerLock::Taken::Owned);
    for (const bool wholeFolder : {false, true}) {
        SCOPED_TRACE(wholeFolder ? "the private folder deleted" : "the lock deleted");
        if (wholeFolder) {
            fs::remove_all(privateFolderInTemporary());
        } else {
            for (const auto& item : fs::directory_iterator(privateFolderInTemporary()))
                fs::remove(item.path());
        }
        owner.KeepHeld();
        OwnerLock later(storeFile());
        EXPECT_EQ(later.Take(), OwnerLock::Taken::HeldElsewhere);
    }
}

// Deleted between its opening and its locking, a lock is one that no later start finds: it is taken anew.
TEST_F(OwnerLockTest, ALockDeletedWhileItIsTakenIsTakenAgain) {
    static fs::path folder;
    folder = root / "runtime";
    OwnerLock first(storeFile(), [](int fd, int operation) {
        static bool deleted = false;
        if (!std::exchange(deleted, true))
            for (const auto& item : fs::directory_iterator(folder))
                fs::remove(item.path());
        return flock(fd, operation);
    });
    ASSERT_EQ(first.Take(), OwnerLock::Taken::Owned);
    OwnerLock later(storeFile());
    EXPECT_EQ(later.Take(), OwnerLock::Taken::HeldElsewhere);
}

// A network folder whose server keeps no locks: nothing tells whether another process writes the file.
TEST_F(OwnerLockTest, AFileSystemWithoutLocksIsToldWithTheReason) {
    OwnerLock lock(storeFile(), [](int, int) {
        errno = ENOLCK;
        return -1;
    });
    EXPECT_EQ(lock.Take(), OwnerLock::Taken::Unavailable);
    EXPECT_EQ(lock.failure(), std::errc::no_lock_available);
    EXPECT_EQ(lock.folder(), root / "runtime");
}

// Where the private folder cannot be used, the owner's lock is not taken elsewhere: the folder is named.
TEST_F(OwnerLockTest, NoOneOwnsWithoutAPrivateFolder) {
    usePrivateFolderOnlyInTemporary();
    std::ofstream(privateFolderInTemporary()) << "not a folder";
    OwnerLock lock(storeFile());
    EXPECT_EQ(lock.Take(), OwnerLock::Taken::Unavailable);
    EXPECT_EQ(lock.failure(), PrivateFolderError::NotTheUsersAlone);
    EXPECT_EQ(lock.folder(), privateFolderInTemporary());
}

} // namespace
