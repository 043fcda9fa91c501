#include "EventLoop.h"

#include "Platform.h"
#include "Runtime.h"
#include "Timer.h"
#include "Window.h"

#include <vector>

EventLoop& EventLoop::instance() { return Runtime::instance().loop; }

EventLoop::Busy::Busy() { instance().enter(); }

EventLoop::Busy::~Busy() { instance().leave(); }

// The user may take as long as they like to answer: what must not wait for the answer runs now.
EventLoop::Modal::Modal() {
    instance().fireWhatMustNotWait();
    instance().enter();
}

EventLoop::Modal::~Modal() { instance().leave(); }

void EventLoop::enter() { ++busyDepth_; }

void EventLoop::leave() {
    if (--busyDepth_ == 0) {
        graveyard_.clear();
        askForWake();
    }
}

void EventLoop::turn() {
    if (busy()) return;
    while (!posted_.empty()) {
        auto step = std::move(posted_.front());
        posted_.pop_front();
        Busy inStep;
        step();
    }
    fireDueTimers();
    askForWake();
}

void EventLoop::fireDueTimers() {
    // A timer re-armed by its own action is due at the earliest 1 ms later, so this ends.
    while (!timers_.empty() && !busy()) {
        auto first = timers_.begin();
        if (first->first.first > platform().nowMs()) break;
        Timer* timer = first->second;
        cancel(*timer);
        Busy inAction;
        timer->fire();
    }
}

// An action may cancel a timer further on, so each is looked up again before it fires.
void EventLoop::fireWhatMustNotWait() {
    std::vector<Timer*> early;
    for (const auto& [key, timer] : timers_)
        if (timer->MustNotWait) early.push_back(timer);
    for (Timer* timer : early) {
        if (!scheduled(*timer)) continue;
        cancel(*timer);
        Busy inAction;
        timer->fire();
    }
}

void EventLoop::post(std::function<void()> step) {
    posted_.push_back(std::move(step));
    if (!busy()) platform().wakeAt(platform().nowMs());
}

void EventLoop::schedule(Timer& timer, std::int64_t due) {
    cancel(timer);
    auto key = std::make_pair(due, sequence_++);
    timers_[key] = &timer;
    keys_[&timer] = key;
    if (!busy()) askForWake();
}

void EventLoop::cancel(Timer& timer) {
    auto found = keys_.find(&timer);
    if (found == keys_.end()) return;
    timers_.erase(found->second);
    keys_.erase(found);
}

bool EventLoop::scheduled(const Timer& timer) const { return keys_.count(&timer) != 0; }

std::int64_t EventLoop::nextDue() const { return timers_.empty() ? -1 : timers_.begin()->first.first; }

void EventLoop::destroyLater(std::unique_ptr<Window> window) {
    if (busy())
        graveyard_.push_back(std::move(window));
}

void EventLoop::askForWake() {
    if (!posted_.empty())
        platform().wakeAt(platform().nowMs());
    else if (!timers_.empty())
        platform().wakeAt(nextDue());
}

void EventLoop::reset() {
    posted_.clear();
    timers_.clear();
    keys_.clear();
    graveyard_.clear();
}
