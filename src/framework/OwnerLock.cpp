#include "framework/OwnerLock.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <ranges>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// The file the links lead to, named the same whatever path reaches it, also before it is made.
std::string IdentityOf(const FolderItem& file) {
    const FolderItem target = file.ThroughLinks().value_or(file);
    std::error_code ec;
    std::filesystem::path path = std::filesystem::weakly_canonical(target.path(), ec);
    if (ec) path = target.path();
    // FNV-1a: short enough for a socket's path, stable across builds.
    std::uint64_t hash = 14695981039346656037ull;
    for (const unsigned char byte : path.string())
        hash = (hash ^ byte) * 1099511628211ull;
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex(16, '0');
    for (char& digit : hex | std::views::reverse) {
        digit = kDigits[hash & 0xF];
        hash >>= 4;
    }
    return target.Name() + "-" + hex;
}

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

} // namespace

OwnerLock::Place OwnerLock::PlaceOf(const FolderItem& file) {
    return {FindPrivateFolder(file.ThroughLinks().value_or(file).Name()), IdentityOf(file)};
}

OwnerLock::OwnerLock(FolderItem file, int (*lock)(int fd, int operation))
    : file_(std::move(file)), lock_(lock != nullptr ? lock : ::flock) {}

OwnerLock::Taken OwnerLock::Take() {
    if (!held_.empty()) return Taken::Owned;
    const Place place = PlaceOf(file_);
    folder_ = place.folder.path;
    if (!place.folder) return Fail(place.folder.failure);
    lockFile_ = folder_ / (place.name + ".lock");
    const Taken taken = LockFile();
    if (taken == Taken::Owned) failure_.clear();
    return taken;
}

void OwnerLock::KeepHeld() {
    if (held_.empty()) return;
    struct stat named {};
    if (::lstat(lockFile_.c_str(), &named) == 0 && std::ranges::any_of(held_, [&](const Descriptor& held) {
            struct stat status {};
            return ::fstat(held.get(), &status) == 0 && SameFile(status, named);
        }))
        return;
    // The whole folder may have gone.
    if (!FindPrivateFolder(file_.ThroughLinks().value_or(file_).Name())) return;
    LockFile();
}

OwnerLock::Taken OwnerLock::LockFile() {
    for (;;) {
        Descriptor lock(::open(lockFile_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, 0600));
        if (!lock) return Fail({errno, std::generic_category()});
        if (lock_(lock.get(), LOCK_EX | LOCK_NB) != 0) {
            if (errno == EWOULDBLOCK) return Taken::HeldElsewhere;
            return Fail({errno, std::generic_category()});
        }
        // Deleted between the open and the lock, the file locked is one that no later start finds.
        struct stat locked {}, named {};
        if (::fstat(lock.get(), &locked) == 0 && ::lstat(lockFile_.c_str(), &named) == 0 && SameFile(locked, named)) {
            held_.push_back(std::move(lock));
            return Taken::Owned;
        }
    }
}

OwnerLock::Taken OwnerLock::Fail(std::error_code error) {
    failure_ = error;
    return Taken::Unavailable;
}
