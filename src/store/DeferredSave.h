#pragma once
#include "framework/Timer.h"

#include <functional>

// Saves the store from the event loop a short while after the first change that is not on disk yet: a burst
// of changes makes one write and the user's actions seldom wait for the disk, and a user who never pauses
// still has every change on disk within that while. A question or a picker that opens meanwhile holds the
// loop for as long as the user takes, so the pending save is made right before it opens, by the handler
// that opens it. When `mayRun` says the moment is wrong, the save waits for another delay: it is put off,
// never dropped. A save that fails is made again after a pause that doubles up to a longest one, until one
// succeeds: a disk freed meanwhile gets the change without anything more from the user, and a disk that
// stays full is not hammered.
class DeferredSave {
  public:
    // From the first change not yet on disk to the write.
    static constexpr int kDelayMs = 1500;
    // From a failed save to the next, at first and at most.
    static constexpr int kFirstRetryMs = 2000;
    static constexpr int kLongestRetryMs = 30000;

    // `save` says whether the store is on disk now.
    DeferredSave(Window& owner, std::function<bool()> mayRun, std::function<bool()> save);

    // The user changed the store.
    void Changed();
    // The whole store is being written another way: nothing is pending any more.
    void Written();

  private:
    void Due();

    std::function<bool()> mayRun_;
    std::function<bool()> save_;
    // Not one of the owner's controls: the form's controls and timers stay as they are.
    Timer timer_;
    // The pause after the latest failed save; 0 while the saves succeed.
    int retryMs_ = 0;
    // The timer waits for a retry, not for a change's delay.
    bool retrying_ = false;
};
