#include "store/DeferredSave.h"

#include <algorithm>

DeferredSave::DeferredSave(Window& owner, std::function<bool()> mayRun, std::function<bool()> save)
    : mayRun_(std::move(mayRun)), save_(std::move(save)), timer_(owner, "DeferredSave") {
    timer_.Action = [this] { Due(); };
    timer_.MustNotWait = true;
}

// A later change rides on the write already due: putting it off at each change would put it off for as long
// as the user keeps busy. A retry's long pause is cut short by a change, which is as soon as it would be
// saved were nothing failing.
void DeferredSave::Changed() {
    if (timer_.Mode == Timer::ModeOff || retrying_) {
        retrying_ = false;
        timer_.Arm(Timer::ModeSingle, kDelayMs);
    }
}

void DeferredSave::Written() {
    timer_.Mode = Timer::ModeOff;
    retrying_ = false;
    retryMs_ = 0;
}

void DeferredSave::Due() {
    retrying_ = false;
    if (!mayRun_()) {
        timer_.Arm(Timer::ModeSingle, kDelayMs);
    } else if (save_()) {
        retryMs_ = 0;
    } else {
        retryMs_ = retryMs_ == 0 ? kFirstRetryMs : std::min(2 * retryMs_, kLongestRetryMs);
        retrying_ = true;
        timer_.Arm(Timer::ModeSingle, retryMs_);
    }
}
