#pragma once
#include "framework/Descriptor.h"
#include "framework/FolderItem.h"

#include <filesystem>
#include <string>
#include <system_error>
#include <type_traits>
#include <vector>

// The right to write a file, held by one process of the user at a time: an advisory lock on a hidden file of
// the user's alone (mode 0600) in the folder where the owned file's links lead, so that every path to one
// file (a link, a bind mount) makes one owner, whatever the environment of the process. No other user can
// open the lock, so none can take, hold or fake it. Held from a successful Take until the object goes; the
// system frees it with the process, so a copy that crashed or was killed holds it no longer; programs the
// holder starts do not inherit it.
class OwnerLock {
  public:
    enum class Taken {
        Owned,
        // Another process of this user holds the lock.
        HeldElsewhere,
        // The lock cannot be made or taken: no one can tell whether another process writes the file.
        // `failure()` says why, `folder()` where.
        Unavailable,
    };

    // Does not take the lock yet. `lock` stands for flock(2), replaceable to play a file system that
    // refuses locks.
    explicit OwnerLock(FolderItem file, int (*lock)(int fd, int operation) = nullptr);

    // Tries once without waiting.
    Taken Take();
    // While owned: makes the lock again where it was deleted under the owner, so that no later start takes
    // one of its own beside it. HeldElsewhere when a start took a new one meanwhile: two processes own the
    // file. Unavailable while the lock cannot be made (its folder gone).
    Taken KeepHeld();
    // While owned: leaves `words` in the lock for later starts, also in a lock made again.
    void Record(const std::string& words);
    // While held elsewhere: what the owner left there; empty before it has.
    std::string Recorded() const;
    // While owned: the lock's file goes, and the lock with it, leaving nothing beside the file.
    void Discard();

    const std::error_code& failure() const { return failure_; }
    const std::filesystem::path& folder() const { return folder_; }

  private:
    // Locks the lock file, made when missing, and holds it once it is still there.
    Taken LockFile();
    Taken Fail(std::error_code error);

    FolderItem file_;
    int (*lock_)(int fd, int operation);
    std::filesystem::path folder_;
    std::string name_;
    // The lock, and the ones it had before it was deleted: a start that opened one of those still meets it.
    std::vector<Descriptor> held_;
    // The lock another process holds, as the last Take found it.
    Descriptor seen_;
    std::string record_;
    std::error_code failure_;
};

enum class OwnerLockError {
    // A file that is not the user's lock stands in its place, and the folder does not let the user remove it.
    NotTheUsersAlone = 1,
    // The folder cannot be read, so nothing in it can be locked or read.
    FolderCannotBeRead,
};
std::error_code make_error_code(OwnerLockError error);

template <> struct std::is_error_code_enum<OwnerLockError> : std::true_type {};
