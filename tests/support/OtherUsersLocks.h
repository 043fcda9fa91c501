#pragma once
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// A process of another user (nobody) that holds an advisory lock on each folder or file, as anyone who can
// read it can, until the object goes.
class OtherUsersLocks {
  public:
    explicit OtherUsersLocks(const std::vector<std::filesystem::path>& folders) {
        int locked[2];
        if (pipe(locked) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            if (setgid(65534) != 0 || setuid(65534) != 0) _exit(1);
            for (const std::filesystem::path& folder : folders) {
                const int fd = open(folder.c_str(), O_RDONLY);
                if (fd < 0 || flock(fd, LOCK_EX | LOCK_NB) != 0) _exit(1);
            }
            if (write(locked[1], "y", 1) != 1) _exit(1);
            pause();
            _exit(0);
        }
        close(locked[1]);
        char answer = 0;
        held_ = pid_ > 0 && read(locked[0], &answer, 1) == 1;
        close(locked[0]);
    }
    ~OtherUsersLocks() {
        if (pid_ <= 0) return;
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    OtherUsersLocks(const OtherUsersLocks&) = delete;
    OtherUsersLocks& operator=(const OtherUsersLocks&) = delete;

    // False when nobody could not lock them all.
    bool held() const { return held_; }

  private:
    pid_t pid_ = -1;
    bool held_ = false;
};
