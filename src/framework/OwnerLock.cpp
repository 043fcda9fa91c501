#include "framework/OwnerLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

OwnerLock::OwnerLock(FolderItem file) : file_(std::move(file)) {}

OwnerLock::~OwnerLock() {
    // Closing the file releases the lock; the file itself stays for the next owner.
    if (fd_ >= 0) close(fd_);
}

OwnerLock::Taken OwnerLock::Take() {
    if (owned_) return Taken::Owned;
    if (fd_ < 0) {
        std::error_code ec;
        if (const std::optional<FolderItem> folder = file_.Parent())
            std::filesystem::create_directories(folder->path(), ec);
        // Never blocks, whatever stands there; not passed on to the programs this one starts.
        constexpr int flags = O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
        fd_ = open(file_.path().c_str(), O_RDWR | O_CREAT | flags, 0600);
        // A lock file that is there but cannot be written still locks.
        if (fd_ < 0) fd_ = open(file_.path().c_str(), O_RDONLY | flags);
        if (fd_ < 0) return Taken::Unavailable;
    }
    if (flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        owned_ = true;
        return Taken::Owned;
    }
    return errno == EWOULDBLOCK ? Taken::HeldElsewhere : Taken::Unavailable;
}
