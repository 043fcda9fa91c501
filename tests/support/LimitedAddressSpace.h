#pragma once
#include <cstdint>
#include <fstream>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs `check` in a child process whose address space may grow by `headroom` bytes beyond what it holds
// when it starts. True when the child ended by returning true from `check`; an uncaught std::bad_alloc, a
// sanitizer's out-of-memory report or a crash all end it otherwise.
inline bool HoldsWithinAddressSpace(std::uint64_t headroom, const std::function<bool()>& check) {
    const pid_t child = fork();
    if (child == 0) {
        std::uint64_t pages = 0;
        std::ifstream("/proc/self/statm") >> pages;
        const std::uint64_t bytes = pages * static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE)) + headroom;
        const rlimit limit{bytes, bytes};
        _exit(pages != 0 && setrlimit(RLIMIT_AS, &limit) == 0 && check() ? 0 : 1);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
