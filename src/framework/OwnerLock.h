#pragma once
#include "framework/Descriptor.h"
#include "framework/FolderItem.h"
#include "framework/PrivateFolder.h"

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

// The right to write a file, held by one process of the user at a time: an advisory lock on a file in the
// user's private folder (see PrivateFolder), named after the file that the owned file's links lead to, so
// that every path to one file makes one owner, and no other user can take the lock or make it. Nothing is
// left beside the owned file. Held from a successful Take until the object goes; the system frees it with
// the process, so a copy that crashed or was killed holds it no longer; programs the holder starts do not
// inherit it.
class OwnerLock {
  public:
    enum class Taken {
        Owned,
        // Another process of this user holds the lock.
        HeldElsewhere,
        // No private folder can be used, or its lock cannot be made or taken: no one can tell whether
        // another process writes the file. `failure()` says why, `folder()` where.
        Unavailable,
    };

    // Where the owner of `file` is found: the private folder, and the name its lock has there without
    // the extension, which whatever else belongs to the owner (its socket) shares.
    struct Place {
        PrivateFolder folder;
        std::string name;
    };
    static Place PlaceOf(const FolderItem& file);

    // Does not take the lock yet. `lock` stands for flock(2), replaceable to play a file system that
    // refuses locks.
    explicit OwnerLock(FolderItem file, int (*lock)(int fd, int operation) = nullptr);

    // Tries once without waiting.
    Taken Take();
    // While owned: makes the lock again where it was deleted under the owner (a clean-up of the temporary
    // folder), so that no later start takes one of its own beside it.
    void KeepHeld();

    const std::error_code& failure() const { return failure_; }
    const std::filesystem::path& folder() const { return folder_; }

  private:
    // Locks the file at `lockFile_`, made when missing, and holds it once it is still there.
    Taken LockFile();
    Taken Fail(std::error_code error);

    FolderItem file_;
    int (*lock_)(int fd, int operation);
    std::filesystem::path folder_;
    std::filesystem::path lockFile_;
    // The lock, and the ones it had before it was deleted: a start that opened one of those still meets it.
    std::vector<Descriptor> held_;
    std::error_code failure_;
};
