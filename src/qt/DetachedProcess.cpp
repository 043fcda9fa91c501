#include "DetachedProcess.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <limits>
#include <memory>
#include <pthread.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {
constexpr int kReportFd = 3;
constexpr int kCannotRun = 127;

// Every descriptor from `first` on; where the system has no close_range (Linux before 5.9), one by one up
// to the open-file limit, which the caller reads before the fork.
void closeFrom(int first, int openFilesLimit) {
    if (close_range(static_cast<unsigned>(first), ~0U, 0) == 0) return;
    for (int fd = first; fd < openFilesLimit; ++fd)
        close(fd);
}

// As a new program starts: every signal at its default, none blocked. The watcher runs no program of its
// own, so it would keep the program's quit handlers and ignore the session's end.
void defaultSignals() {
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    // SIGKILL, SIGSTOP and the C library's own signals refuse: they need nothing.
    for (int number = 1; number < NSIG; ++number)
        sigaction(number, &byDefault, nullptr);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
}

// In the forked processes only async-signal-safe calls, as after any fork of a threaded process: no
// allocation, and _Fork rather than fork. The first child leaves the program's session and ends at once,
// so that the system adopts the second, the watcher, which runs the program as its own child and writes
// how it ended to the report pipe.
[[noreturn]] void runAdopted(int reportFd, int openFilesLimit, const char* path, char* const argv[]) {
    defaultSignals();
    setsid();
    if (reportFd != kReportFd) dup2(reportFd, kReportFd);
    closeFrom(kReportFd + 1, openFilesLimit);
    const pid_t watcher = _Fork();
    if (watcher != 0) _exit(watcher > 0 ? 0 : 1);
    const pid_t child = _Fork();
    if (child == 0) {
        close(kReportFd);
        execv(path, argv);
        _exit(kCannotRun);
    }
    int status = 0;
    if (child < 0) {
        status = kCannotRun << 8;
    } else {
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }
    // The program may have stopped listening: the pipe has no reader then.
    signal(SIGPIPE, SIG_IGN);
    [[maybe_unused]] const ssize_t written = write(kReportFd, &status, sizeof status);
    _exit(0);
}

int openFilesLimit() {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0) return 1024;
    return static_cast<int>(std::min<rlim_t>(files.rlim_cur, std::numeric_limits<int>::max()));
}

// Listens on the report pipe until the report comes, or the pipe closes with the watcher's end.
class Watch : public QObject {
  public:
    Watch(int fd, DetachedEnd ended)
        : QObject(qApp), fd_(fd), notifier_(fd, QSocketNotifier::Read, this), ended_(std::move(ended)) {
        connect(&notifier_, &QSocketNotifier::activated, this, &Watch::reported);
    }
    ~Watch() override { close(fd_); }

  private:
    void reported() {
        int status = 0;
        ssize_t got;
        while ((got = read(fd_, &status, sizeof status)) < 0 && errno == EINTR) {
        }
        // The answer may run a loop of its own (a question), where this watch can go: it is done with first.
        DetachedEnd ended = std::move(ended_);
        finish();
        // Nothing read: the watcher itself was killed; that says nothing of the program.
        if (got == static_cast<ssize_t>(sizeof status) && ended)
            ended(WIFEXITED(status) ? std::optional<int>(WEXITSTATUS(status)) : std::nullopt);
    }
    void finish() {
        notifier_.setEnabled(false);
        ended_ = nullptr;
        deleteLater();
    }

    int fd_;
    QSocketNotifier notifier_;
    DetachedEnd ended_;
};

void endsLater(DetachedEnd ended, std::optional<int> exitCode) {
    QTimer::singleShot(0, qApp, [ended = std::move(ended), exitCode] {
        if (ended) ended(exitCode);
    });
}
} // namespace

void startDetached(const QString& program, const QStringList& arguments, DetachedEnd ended) {
    const QByteArray path = QStandardPaths::findExecutable(program).toLocal8Bit();
    int report[2];
    if (path.isEmpty() || pipe2(report, O_CLOEXEC) != 0) return endsLater(std::move(ended), kCannotRun);

    std::vector<QByteArray> texts{path};
    for (const QString& argument : arguments)
        texts.push_back(argument.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& text : texts)
        argv.push_back(text.data());
    argv.push_back(nullptr);

    // Blocked across the fork, so that none of the program's handlers runs in the child before it has let
    // them go.
    const int limit = openFilesLimit();
    sigset_t all, previous;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &previous);
    const pid_t first = fork();
    if (first == 0) runAdopted(report[1], limit, path.constData(), argv.data());
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    close(report[1]);
    if (first < 0) {
        close(report[0]);
        return endsLater(std::move(ended), kCannotRun);
    }
    while (waitpid(first, nullptr, 0) < 0 && errno == EINTR) {
    }
    new Watch(report[0], std::move(ended));
}
