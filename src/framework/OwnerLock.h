#pragma once
#include "framework/FolderItem.h"

// The right to write a store, held by one process at a time: an advisory lock on a file beside the store,
// held from a successful Take until the object goes. The system frees it with the process, so a copy that
// crashed or was killed holds it no longer; programs the holder starts do not inherit it.
class OwnerLock {
  public:
    enum class Taken {
        Owned,
        // Another process holds the lock.
        HeldElsewhere,
        // The lock file can be neither opened nor made (a folder that cannot be written, say): no one can own
        // the store, and no one can write it there either.
        Unavailable,
    };

    // Does not take the lock yet.
    explicit OwnerLock(FolderItem file);
    ~OwnerLock();
    OwnerLock(const OwnerLock&) = delete;
    OwnerLock& operator=(const OwnerLock&) = delete;

    // Tries once without waiting; creates the file, and its folder, when they are missing.
    Taken Take();

  private:
    FolderItem file_;
    int fd_ = -1;
    bool owned_ = false;
};
