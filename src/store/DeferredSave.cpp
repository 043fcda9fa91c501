#include "store/DeferredSave.h"

DeferredSave::DeferredSave(Window& owner, std::function<bool()> mayRun, std::function<void()> save)
    : mayRun_(std::move(mayRun)), save_(std::move(save)), timer_(owner, "DeferredSave") {
    timer_.Action = [this] { Due(); };
    timer_.MustNotWait = true;
}

// A later change rides on the write already due: putting it off at each change would put it off for as long
// as the user keeps busy.
void DeferredSave::Changed() {
    if (timer_.Mode == Timer::ModeOff) timer_.Arm(Timer::ModeSingle, kDelayMs);
}

void DeferredSave::Written() {
    timer_.Mode = Timer::ModeOff;
}

void DeferredSave::Due() {
    if (mayRun_())
        save_();
    else
        timer_.Arm(Timer::ModeSingle, kDelayMs);
}
