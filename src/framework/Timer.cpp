/*
 * Drives a timer through the event loop. Writes of Mode or Period, and Reset, rearm it, scheduling
 * one firing a Period from now. The loop calls fire.
 */
#include "Timer.h"

#include "EventLoop.h"
#include "Platform.h"

#include <algorithm>

Timer::Timer(Window& window, std::string name) : Control(window, std::move(name)) {
    Mode.react([this](const int&) { rearm(); });
    Period.react([this](const int&) { rearm(); });
}

Timer::~Timer() { EventLoop::instance().cancel(*this); }

void Timer::Reset() { rearm(); }

void Timer::rearm() {
    if (Mode == ModeOff) {
        EventLoop::instance().cancel(*this);
        return;
    }
    // A Period below 1 counts as 1 ms, so 0 or a negative Period never schedules a firing for now
    // or the past.
    EventLoop::instance().schedule(*this, platform().nowMs() + std::max(1, Period.get()));
}

void Timer::fire() {
    if (Mode == ModeSingle)
        Mode.assignQuietly(ModeOff);
    else if (Mode == ModeMultiple)
        EventLoop::instance().schedule(*this, platform().nowMs() + std::max(1, Period.get()));
    if (Action) Action();
}
