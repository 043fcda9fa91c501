#include "palette/FormParts.h"

#include <array>

namespace form {
namespace {
struct TimerDesign {
    int mode;
    void (FPR::*action)();
};

// Timer1 to Timer11. Every timer is created with a period of 1000 ms; most start running, but
// none fires before the Open event switches them all off, since timers only run from the loop.
constexpr std::array<TimerDesign, 11> timerDesigns{{
    {Timer::ModeMultiple, &FPR::Timer1_Action},
    {Timer::ModeOff, &FPR::Timer2_Action},
    {Timer::ModeMultiple, &FPR::Timer3_Action},
    {Timer::ModeMultiple, &FPR::Timer4_Action},
    {Timer::ModeOff, &FPR::Timer5_Action},
    {Timer::ModeOff, &FPR::Timer6_Action},
    {Timer::ModeMultiple, &FPR::Timer7_Action},
    {Timer::ModeMultiple, &FPR::Timer8_Action},
    {Timer::ModeMultiple, &FPR::Timer9_Action},
    {Timer::ModeMultiple, &FPR::Timer10_Action},
    {Timer::ModeMultiple, &FPR::Timer11_Action},
}};
} // namespace

void addTimer(FPR& w, int number) {
    const TimerDesign& design = timerDesigns.at(static_cast<std::size_t>(number - 1));
    auto& timer = w.add<Timer>(numbered("Timer", number));
    timer.Period = 1000;
    timer.Mode = design.mode;
    timer.Action = [&w, action = design.action] { (w.*action)(); };
}

} // namespace form
