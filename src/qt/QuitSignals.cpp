#include "QuitSignals.h"

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

namespace {
constexpr std::array<int, 3> quitSignals{SIGTERM, SIGINT, SIGHUP};
int pipeEnds[2] = {-1, -1};
struct sigaction previous[quitSignals.size()];

void onSignal(int number) {
    // The code interrupted may be about to look at errno.
    const int interruptedErrno = errno;
    const char byte = static_cast<char>(number);
    // Nothing to do when the pipe is full: a quit request is already waiting.
    [[maybe_unused]] ssize_t written = write(pipeEnds[1], &byte, 1);
    errno = interruptedErrno;
}
} // namespace

QuitSignals::QuitSignals(std::function<void(int signal)> onQuitRequest)
    : onQuitRequest_(std::move(onQuitRequest)) {
    if (pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0)
        throw std::runtime_error("no pipe for the quit signals");
    notifier_ = std::make_unique<QSocketNotifier>(pipeEnds[0], QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { drain(); });
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < quitSignals.size(); ++i)
        sigaction(quitSignals[i], &action, &previous[i]);
}

QuitSignals::~QuitSignals() {
    for (std::size_t i = 0; i < quitSignals.size(); ++i)
        sigaction(quitSignals[i], &previous[i], nullptr);
    notifier_.reset();
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    pipeEnds[0] = pipeEnds[1] = -1;
}

void QuitSignals::endBy(int signal) {
    std::signal(signal, SIG_DFL);
    std::raise(signal);
    // Only a blocked signal comes back here.
    _exit(128 + signal);
}

void QuitSignals::drain() {
    char bytes[64];
    int first = 0;
    while (read(pipeEnds[0], bytes, sizeof bytes) > 0)
        if (first == 0) first = bytes[0];
    // Signals that came together make one request, named by the first of them.
    if (first != 0) onQuitRequest_(first);
}
