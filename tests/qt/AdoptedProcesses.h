#pragma once
#include "QtSession.h"

#include <chrono>
#include <csignal>
#include <optional>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// While it lives, this process adopts the processes that its detached programs leave behind, so that a
// test sees when and how they end; those it was told of and that still run at its end are killed.
class AdoptedProcesses {
  public:
    AdoptedProcesses() { prctl(PR_SET_CHILD_SUBREAPER, 1); }
    ~AdoptedProcesses() {
        for (pid_t pid : tracked_) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        prctl(PR_SET_CHILD_SUBREAPER, 0);
    }
    AdoptedProcesses(const AdoptedProcesses&) = delete;
    AdoptedProcesses& operator=(const AdoptedProcesses&) = delete;

    void track(pid_t pid) { tracked_.push_back(pid); }

    // How an adopted process ended, once it did within the time; the event loop runs meanwhile.
    std::optional<int> endOf(pid_t pid, std::chrono::milliseconds within = std::chrono::seconds(5)) {
        int status = 0;
        if (!waitFor([&] { return waitpid(pid, &status, WNOHANG) == pid; }, static_cast<int>(within.count())))
            return std::nullopt;
        std::erase(tracked_, pid);
        return status;
    }

  private:
    std::vector<pid_t> tracked_;
};
