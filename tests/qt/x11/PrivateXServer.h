#pragma once
// An X server of the test's own, Xvfb on the first free display, optionally with openbox: tests that
// move the focus and press keys must not meet other tests (ctest runs them side by side) or the user.
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace x11test {

class PrivateXServer {
  public:
    enum class WindowManager { Absent, Openbox };

    explicit PrivateXServer(WindowManager windowManager) {
        int ready[2];
        if (pipe(ready) != 0) return;
        const std::string fd = std::to_string(ready[1]);
        xvfb_ = spawn({"Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0", "800x600x24"},
                      environ, ready[0]);
        close(ready[1]);
        // Xvfb writes its display number once it accepts connections; end of file means it failed.
        std::string number;
        char c;
        while (xvfb_ > 0 && read(ready[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(ready[0]);
        if (number.empty()) return;
        if (windowManager == WindowManager::Openbox) {
            std::vector<std::string> variables{"DISPLAY=:" + number};
            for (char** variable = environ; *variable; ++variable) {
                if (std::string(*variable).rfind("DISPLAY=", 0) != 0) variables.emplace_back(*variable);
            }
            std::vector<char*> env;
            for (auto& variable : variables)
                env.push_back(variable.data());
            env.push_back(nullptr);
            openbox_ = spawn({"openbox"}, env.data(), -1);
            if (openbox_ <= 0) return;
        }
        name_ = ":" + number;
    }
    ~PrivateXServer() {
        stop(openbox_);
        stop(xvfb_);
    }
    PrivateXServer(const PrivateXServer&) = delete;
    PrivateXServer& operator=(const PrivateXServer&) = delete;

    // ":N", or empty when the server or its window manager could not be started.
    const std::string& name() const { return name_; }

  private:
    static pid_t spawn(std::vector<const char*> argv, char** env, int closeInChild) {
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        if (closeInChild >= 0) posix_spawn_file_actions_addclose(&actions, closeInChild);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        pid_t pid = 0;
        const int failed =
            posix_spawnp(&pid, argv.front(), &actions, nullptr, const_cast<char**>(argv.data()), env);
        posix_spawn_file_actions_destroy(&actions);
        return failed ? 0 : pid;
    }
    // A window manager still starting may miss the polite request: a test must not hang on it.
    static void stop(pid_t pid) {
        if (pid <= 0) return;
        kill(pid, SIGTERM);
        for (int tries = 0; tries < 50; ++tries) {
            if (waitpid(pid, nullptr, WNOHANG) == pid) return;
            usleep(100'000);
        }
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }

    pid_t xvfb_ = 0;
    pid_t openbox_ = 0;
    std::string name_;
};

} // namespace x11test
