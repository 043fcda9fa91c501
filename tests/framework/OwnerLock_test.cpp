#include "framework/OwnerLock.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <spawn.h>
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
    }
    void TearDown() override { fs::remove_all(root); }

    // A first start on a fresh account: the Preferences folder is not there yet.
    FolderItem lockFile() const { return FolderItem(root / "config/.lock"); }

    fs::path root;
};

TEST_F(OwnerLockTest, OneOwnerAtATimeUntilItGoes) {
    auto first = std::make_unique<OwnerLock>(lockFile());
    ASSERT_EQ(first->Take(), OwnerLock::Taken::Owned);
    OwnerLock second(lockFile());
    EXPECT_EQ(second.Take(), OwnerLock::Taken::HeldElsewhere);
    EXPECT_EQ(second.Take(), OwnerLock::Taken::HeldElsewhere) << "asking again changes nothing";
    first.reset();
    EXPECT_EQ(second.Take(), OwnerLock::Taken::Owned);
    EXPECT_TRUE(fs::is_regular_file(lockFile().path())) << "the file stays for the next owner";
}

TEST_F(OwnerLockTest, AKilledOwnerHoldsItNoLonger) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t owner = fork();
    if (owner == 0) {
        OwnerLock lock(lockFile());
        const char taken = lock.Take() == OwnerLock::Taken::Owned ? 'y' : 'n';
        if (write(ready[1], &taken, 1) != 1) _exit(1);
        pause();
        _exit(0);
    }
    char taken = 0;
    ASSERT_EQ(read(ready[0], &taken, 1), 1);
    ASSERT_EQ(taken, 'y');
    OwnerLock next(lockFile());
    EXPECT_EQ(next.Take(), OwnerLock::Taken::HeldElsewhere);

    kill(owner, SIGKILL);
    waitpid(owner, nullptr, 0);
    EXPECT_EQ(next.Take(), OwnerLock::Taken::Owned);
    close(ready[0]);
    close(ready[1]);
}

// The owner opens a link or the help with another application, which may run long after it has gone.
TEST_F(OwnerLockTest, AProgramTheOwnerStartedDoesNotHoldIt) {
    auto owner = std::make_unique<OwnerLock>(lockFile());
    ASSERT_EQ(owner->Take(), OwnerLock::Taken::Owned);
    pid_t started = 0;
    const char* argv[] = {"sleep", "30", nullptr};
    ASSERT_EQ(posix_spawnp(&started, "sleep", nullptr, nullptr, const_cast<char**>(argv), environ), 0);
    owner.reset();

    OwnerLock next(lockFile());
    EXPECT_EQ(next.Take(), OwnerLock::Taken::Owned);
    kill(started, SIGKILL);
    waitpid(started, nullptr, 0);
}

TEST_F(OwnerLockTest, NoOneOwnsWhereNoFileCanBe) {
    std::ofstream(root / "file") << "not a folder";
    OwnerLock lock(FolderItem(root / "file/.lock"));
    EXPECT_EQ(lock.Take(), OwnerLock::Taken::Unavailable);
}

} // namespace
