#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>

class Timer;
class Window;

// The framework's side of the event loop: posted steps and timers. The platform calls turn()
// between events; timer actions never run inside a handler or inside a modal loop, so a handler
// that arms a 1 ms timer always returns before the action runs. The one exception: a timer that
// fires before a modal loop runs inside the handler that opens the loop, right before it opens.
class EventLoop {
public:
    static EventLoop& instance();

    // Runs the posted steps, then every timer that is due, each one as its own step.
    void turn();

    void post(std::function<void()> step);
    void schedule(Timer& timer, std::int64_t due);
    void cancel(Timer& timer);
    bool scheduled(const Timer& timer) const;
    // The next time a timer is due, or -1.
    std::int64_t nextDue() const;
    // Fires at once every armed timer whose action must not wait (Timer::MustNotWait).
    void fireWhatMustNotWait();

    // Windows closed during a handler are destroyed once the handler stack is empty.
    void destroyLater(std::unique_ptr<Window> window);

    // Marks code running inside a handler or a modal loop: timers wait until it ends.
    class Busy {
    public:
        Busy();
        ~Busy();
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;
    };
    bool busy() const { return busyDepth_ > 0; }

    // Marks a modal loop, as Busy does, once the pending timers that must not wait have fired.
    class Modal {
    public:
        Modal();
        ~Modal();
        Modal(const Modal&) = delete;
        Modal& operator=(const Modal&) = delete;
    };

    // Forgets everything: for the end of the program and between tests.
    void reset();

private:
    void enter();
    void leave();
    void fireDueTimers();
    void askForWake();

    int busyDepth_ = 0;
    std::uint64_t sequence_ = 0;
    std::deque<std::function<void()>> posted_;
    // Key: due time, then arming order, so that equal due times fire in the order they were armed.
    std::map<std::pair<std::int64_t, std::uint64_t>, Timer*> timers_;
    std::map<const Timer*, std::pair<std::int64_t, std::uint64_t>> keys_;
    std::deque<std::unique_ptr<Window>> graveyard_;
};
