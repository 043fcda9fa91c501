#pragma once
#include <algorithm>
#include <ctime>
#include <functional>

// The processor time this process has used so far, in seconds.
inline double processorSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// The least of three tries: whatever else the machine does only ever adds to one.
inline double leastOfThree(const std::function<double()>& measure) {
    return std::min({measure(), measure(), measure()});
}
