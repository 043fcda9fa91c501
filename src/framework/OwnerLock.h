#pragma once
#include "framework/Descriptor.h"
#include "framework/FolderItem.h"

#include <optional>
#include <string>
#include <system_error>
#include <vector>

// The right to write a file, held by one process at a time: an advisory lock on the folder that holds the
// file and, when the file is a symbolic link, on the folder that holds what it leads to, so that two folders
// linking to one file make one owner. No file of its own stands for the lock, so none can be deleted or
// replaced under the owner; only on a file system that locks no folder (a network one) does a hidden file
// beside the owned one stand for its folder. Held from a successful Take until the object goes; the system frees it with the
// process, so a copy that crashed or was killed holds it no longer; programs the holder starts do not
// inherit it.
class OwnerLock {
  public:
    enum class Taken {
        Owned,
        // Another process holds the lock.
        HeldElsewhere,
        // The folders can be neither opened nor locked (a file system without locks, a folder that cannot
        // be read): no one can tell whether another process writes the file. `failure()` says why.
        Unavailable,
    };

    // Does not take the lock yet. `lock` stands for flock(2), replaceable to play a file system that
    // refuses locks.
    explicit OwnerLock(FolderItem file, int (*lock)(int fd, int operation) = nullptr);

    // Tries once without waiting; creates the file's folder when it is missing.
    Taken Take();
    const std::error_code& failure() const { return failure_; }

  private:
    // Locks `folder`, or the file that stands for it; nothing when it is locked.
    std::optional<Taken> LockIn(Descriptor folder, const std::string& fileName);
    Taken Fail(int error);

    FolderItem file_;
    int (*lock_)(int fd, int operation);
    std::vector<Descriptor> held_;
    std::error_code failure_;
};
