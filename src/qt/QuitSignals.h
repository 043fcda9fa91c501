#pragma once
#include <functional>
#include <memory>

class QSocketNotifier;

// Turns SIGTERM, SIGINT and SIGHUP (the session ending, kill, Ctrl+C in a terminal) into a call of
// `onQuitRequest` with the signal's number from the event loop. The signal handler only writes to a pipe
// that the loop watches. One instance at a time; the previous handlers come back when it is destroyed.
class QuitSignals {
  public:
    explicit QuitSignals(std::function<void(int signal)> onQuitRequest);
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    // Ends the process as the signal does where nothing handles it, also when the process was started with
    // the signal ignored: for a process that holds nothing to save yet.
    [[noreturn]] static void endBy(int signal);

  private:
    void drain();

    std::function<void(int signal)> onQuitRequest_;
    std::unique_ptr<QSocketNotifier> notifier_;
};
