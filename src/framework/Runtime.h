#pragma once
#include "EventLoop.h"

#include <memory>
#include <vector>

class Window;

// The event loop and the open windows point into each other: a window's timers are scheduled in the loop,
// and the loop keeps the windows closed during a handler until it may destroy them. One object owns both,
// so that they end in one stated order: the windows first, while the loop their timers leave still exists.
class Runtime {
public:
    // The program's runtime, which exit() never destroys: an exit() on another thread or in a forked child
    // leaves the windows to the loop that uses them, and code run while the process ends may still reach it.
    static Runtime& instance();
    Runtime() = default;
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    EventLoop loop;
    // In the order they were created.
    std::vector<std::unique_ptr<Window>> windows;

    // Every window destroyed without raising events, newest first, so that a window never outlives one it
    // was created by.
    void destroyWindows();
    // The windows destroyed, then the loop's steps and timers forgotten: the end of the program or of a test.
    void tearDown();
};
