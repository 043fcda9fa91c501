#pragma once
#include "framework/Timer.h"

#include <functional>

// Saves the store from the event loop a short while after the first change that is not on disk yet: a burst
// of changes makes one write and the user's actions seldom wait for the disk, and a user who never pauses
// still has every change on disk within that while. A question or a picker that opens meanwhile holds the
// loop for as long as the user takes, so the pending save is made right before it opens, by the handler
// that opens it. When `mayRun` says the moment is wrong, the save waits for another delay: it is put off,
// never dropped.
class DeferredSave {
  public:
    // From the first change not yet on disk to the write.
    static constexpr int kDelayMs = 1500;

    DeferredSave(Window& owner, std::function<bool()> mayRun, std::function<void()> save);

    // The user changed the store.
    void Changed();
    // The whole store is being written another way: nothing is pending any more.
    void Written();

  private:
    void Due();

    std::function<bool()> mayRun_;
    std::function<void()> save_;
    // Not one of the owner's controls: the form's controls and timers stay as they are.
    Timer timer_;
};
