#pragma once
#include "Control.h"

#include <functional>

// Mode 0 off, 1 single (one Action, then off), 2 multiple (an Action every Period ms).
// Every write of Mode or Period and every Reset starts counting the Period again from that
// moment, so the Action of a re-armed timer comes one full Period after the latest arming,
// whatever order Mode and Period were written in.
class Timer : public Control {
public:
    static constexpr int ModeOff = 0;
    static constexpr int ModeSingle = 1;
    static constexpr int ModeMultiple = 2;

    Timer(Window& window, std::string name);
    ~Timer() override;

    Property<int> Mode{ModeOff};
    Property<int> Period{1000};
    std::function<void()> Action;
    // A modal loop holds every timer until it ends. One whose action must neither wait for the user's answer
    // nor be lost (a pending save) fires early instead: right before the loop opens, when the session asks
    // the program to save its data, and when the process is ended from under the program.
    bool MustNotWait = false;

    void Reset();
    // Writes the period and the mode, then restarts the count: the one way the program arms a timer.
    void Arm(int mode, int periodMs) {
        Period = periodMs;
        Mode = mode;
        Reset();
    }
    bool isVisual() const override { return false; }

    // Called by the event loop when the timer is due.
    void fire();

private:
    void rearm();
};
