#pragma once
#include <functional>
#include <memory>

class QSocketNotifier;

// Turns SIGTERM, SIGINT and SIGHUP (the session ending, kill, Ctrl+C in a terminal) into a call of
// `onQuitRequest` from the event loop. The signal handler only writes to a pipe that the loop
// watches. One instance at a time; the previous handlers come back when it is destroyed.
class QuitSignals {
  public:
    explicit QuitSignals(std::function<void()> onQuitRequest);
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

  private:
    void drain();

    std::function<void()> onQuitRequest_;
    std::unique_ptr<QSocketNotifier> notifier_;
};
