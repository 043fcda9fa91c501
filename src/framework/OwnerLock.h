#pragma once
#include "framework/Descriptor.h"
#include "framework/FolderItem.h"
#include "framework/LockFailure.h"

#include <filesystem>
#include <string>
#include <sys/types.h>
#include <system_error>
#include <type_traits>
#include <unistd.h>

// The system calls behind OwnerLock, replaceable so that a test can make any of them fail, or change the
// folder under them.
struct OwnerLockCalls {
    int (*open)(int folder, const char* name, int flags, mode_t mode);
    int (*lock)(int fd, int operation);
    int (*remove)(int folder, const char* name, int flags) = ::unlinkat;
    ssize_t (*write)(int fd, const void* bytes, size_t count, off_t offset) = ::pwrite;

    static const OwnerLockCalls& System();
};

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
        // `unavailable()` says why, where and what stands in its place, if anything.
        Unavailable,
    };
    using InPlace = LockFailure::InPlace;

    // Does not take the lock yet.
    explicit OwnerLock(FolderItem file, const OwnerLockCalls& calls = OwnerLockCalls::System());

    // Tries without waiting, a few times at most where the lock's place changes meanwhile.
    Taken Take();
    // While owned: makes the lock again where it was deleted under the owner, so that no later start takes
    // one of its own beside it, and writes again the words that could not be written. HeldElsewhere when a
    // start took a new one meanwhile: two processes own the file. Unavailable while the lock cannot be made
    // again (its folder gone, no descriptor left), or cannot be looked at (`unavailable().unchecked`); the
    // one held last stays held meanwhile.
    Taken KeepHeld();
    // While owned: leaves `words` in the lock for later starts, also in a lock made again. False, with the
    // failure, while they cannot be written; KeepHeld tries again.
    bool Record(const std::string& words);
    // While owned: whether the last words are in the lock.
    bool recorded() const { return recorded_; }
    // While held elsewhere: what the owner left there; empty before it has.
    std::string Recorded() const;
    // While owned: the lock's file goes, and the lock with it, leaving nothing beside the file.
    void Discard();

    // Unavailable because the lock's file system keeps no locks (a network folder whose server has none): no
    // process can hold one there, so no program that needs one writes the file.
    bool NoneCanHold() const;
    const std::error_code& failure() const { return failure_; }
    const std::filesystem::path& folder() const { return folder_; }
    LockFailure unavailable() const { return {failure_, folder_, name_, inPlace_, unchecked_}; }

  private:
    // Locks the lock file, made when missing, and holds it once it is still there.
    Taken LockFile();
    Taken Fail(std::error_code error, InPlace inPlace = InPlace::Nothing);

    FolderItem file_;
    OwnerLockCalls calls_;
    std::filesystem::path folder_;
    std::string name_;
    // The lock; one made again replaces it once it is held.
    Descriptor held_;
    // The lock another process holds, as the last Take found it.
    Descriptor seen_;
    std::string record_;
    bool recorded_ = false;
    std::error_code failure_;
    InPlace inPlace_ = InPlace::Nothing;
    bool unchecked_ = false;
};

enum class OwnerLockError {
    // The folder cannot be read, so nothing in it can be locked or read.
    FolderCannotBeRead = 1,
    // The lock was deleted or replaced each time it was made.
    KeepsChanging,
};
std::error_code make_error_code(OwnerLockError error);

template <> struct std::is_error_code_enum<OwnerLockError> : std::true_type {};
