#include "framework/OwnerLock.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

class OwnerLockCategory final : public std::error_category {
  public:
    const char* name() const noexcept override { return "owner lock"; }
    std::string message(int error) const override {
        return static_cast<OwnerLockError>(error) == OwnerLockError::FolderCannotBeRead
                   ? "the folder cannot be read"
                   : "the lock is deleted or replaced as soon as it is made";
    }
};

std::error_code SystemError() { return {errno, std::generic_category()}; }

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// The lock's folder, met once however it is reached: everything in it is reached relative to this.
Descriptor OpenFolder(const std::filesystem::path& folder) {
    return Descriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOCTTY));
}

// Whether `name` in `folder` is the file open at `file`, neither deleted nor replaced since.
bool Names(const Descriptor& folder, const std::string& name, const Descriptor& file) {
    struct stat named {}, open {};
    return folder && ::fstatat(folder.get(), name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
           ::fstat(file.get(), &open) == 0 && SameFile(named, open);
}

OwnerLock::InPlace Kind(const struct stat& item) {
    if (S_ISLNK(item.st_mode)) return OwnerLock::InPlace::Link;
    if (S_ISDIR(item.st_mode)) return OwnerLock::InPlace::Folder;
    if (S_ISREG(item.st_mode)) return OwnerLock::InPlace::OtherUsersFile;
    return OwnerLock::InPlace::SpecialFile;
}

// The whole of `words`, and nothing after them; what stood there stays until they are in.
bool WriteWhole(const OwnerLockCalls& calls, int file, const std::string& words) {
    for (std::size_t written = 0; written < words.size();) {
        const ssize_t wrote =
            calls.write(file, words.data() + written, words.size() - written, static_cast<off_t>(written));
        if (wrote < 0 && errno != EINTR) return false;
        // Nothing taken, and no error told: trying again would take nothing for ever.
        if (wrote == 0) {
            errno = EIO;
            return false;
        }
        if (wrote > 0) written += static_cast<std::size_t>(wrote);
    }
    return ::ftruncate(file, static_cast<off_t>(words.size())) == 0;
}

// The longest word an owner leaves in its lock.
constexpr std::size_t kLongestRecord = 256;
// Each try that finds the lock's place changed (an item removed, a lock deleted before it was held) is
// followed by another, this many in all: enough for a start that races another, and an end where something
// keeps changing it.
constexpr int kMostTries = 8;

} // namespace

std::error_code make_error_code(OwnerLockError error) {
    static const OwnerLockCategory category;
    return {static_cast<int>(error), category};
}

const OwnerLockCalls& OwnerLockCalls::System() {
    static const OwnerLockCalls calls{
        [](int folder, const char* name, int flags, mode_t mode) { return ::openat(folder, name, flags, mode); },
        ::flock};
    return calls;
}

OwnerLock::OwnerLock(FolderItem file, const OwnerLockCalls& calls) : file_(std::move(file)), calls_(calls) {}

OwnerLock::Taken OwnerLock::Take() {
    if (held_) return Taken::Owned;
    // The file the links lead to, also before it is made.
    const FolderItem target = file_.ThroughLinks().value_or(file_);
    folder_ = target.path().parent_path();
    name_ = '.';
    name_ += target.Name();
    name_ += ".lock";
    const Taken taken = LockFile();
    if (taken == Taken::Owned) {
        failure_.clear();
        inPlace_ = InPlace::Nothing;
    }
    return taken;
}

OwnerLock::Taken OwnerLock::KeepHeld() {
    if (!held_) return Taken::Unavailable;
    unchecked_ = false;
    // Only an item that is not there is gone: a lock that cannot be looked at may stand.
    const Descriptor folder = OpenFolder(folder_);
    struct stat named {}, open {};
    const bool looked = folder && ::fstatat(folder.get(), name_.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0;
    if (!looked && errno != ENOENT && errno != ENOTDIR) {
        unchecked_ = true;
        return Fail(SystemError());
    }
    if (::fstat(held_.get(), &open) != 0) {
        unchecked_ = true;
        return Fail(SystemError());
    }
    // A lock made again gets the words as it is made.
    if (!looked || !SameFile(named, open)) return LockFile();
    if (!recorded_) Record(record_);
    return Taken::Owned;
}

bool OwnerLock::Record(const std::string& words) {
    record_ = words.substr(0, kLongestRecord);
    recorded_ = held_ && WriteWhole(calls_, held_.get(), record_);
    if (held_ && !recorded_) failure_ = SystemError();
    return recorded_;
}

std::string OwnerLock::Recorded() const {
    std::array<char, kLongestRecord> words{};
    const ssize_t read = seen_ ? ::pread(seen_.get(), words.data(), words.size(), 0) : -1;
    return read > 0 ? std::string(words.data(), static_cast<std::size_t>(read)) : std::string();
}

bool OwnerLock::NoneCanHold() const {
    return inPlace_ == InPlace::Nothing &&
           (failure_ == std::errc::no_lock_available || failure_ == std::errc::operation_not_supported);
}

void OwnerLock::Discard() {
    if (!held_) return;
    const Descriptor folder = OpenFolder(folder_);
    if (Names(folder, name_, held_)) ::unlinkat(folder.get(), name_.c_str(), 0);
    held_.reset();
}

OwnerLock::Taken OwnerLock::LockFile() {
    std::error_code ignored;
    std::filesystem::create_directories(folder_, ignored);
    const Descriptor folder = OpenFolder(folder_);
    if (!folder) return Fail(errno == EACCES ? make_error_code(OwnerLockError::FolderCannotBeRead) : SystemError());
    for (int tries = 0; tries < kMostTries; ++tries) {
        // O_NONBLOCK: a FIFO in the lock's place must not hang the start.
        Descriptor lock(calls_.open(folder.get(), name_.c_str(),
                                    O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0600));
        const std::error_code refused = lock ? std::error_code() : SystemError();
        struct stat status {};
        if (lock ? ::fstat(lock.get(), &status) != 0
                 : ::fstatat(folder.get(), name_.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0)
            return Fail(lock ? SystemError() : refused);
        const bool usersLock = S_ISREG(status.st_mode) && status.st_uid == ::geteuid();
        // The user's own lock that cannot be opened may be held by a copy: it is never removed.
        if (usersLock && !lock) return Fail(refused, InPlace::UsersLock);
        if (!usersLock) {
            // Root run with the user's home: a copy of the user's that holds its lock there keeps the store.
            if (lock && ::geteuid() == 0 && S_ISREG(status.st_mode) &&
                calls_.lock(lock.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
                seen_ = std::move(lock);
                return Taken::HeldElsewhere;
            }
            // Whatever else stands there is no lock of the user's: it goes, where the folder lets it. Gone
            // already (another start removed it first), the place has changed: the next try sees how.
            if (calls_.remove(folder.get(), name_.c_str(), S_ISDIR(status.st_mode) ? AT_REMOVEDIR : 0) != 0 &&
                errno != ENOENT)
                return Fail(SystemError(), Kind(status));
            continue;
        }
        // The user's alone, whatever the umask made it, so that no one else can hold it or read what the
        // owner leaves there, and every start of the user's can open it.
        if ((status.st_mode & 07777) != 0600 && ::fchmod(lock.get(), 0600) != 0) return Fail(SystemError());
        if (calls_.lock(lock.get(), LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK) return Fail(SystemError());
            seen_ = std::move(lock);
            return Taken::HeldElsewhere;
        }
        // Deleted between the open and the lock, the file locked is one that no later start finds.
        if (Names(folder, name_, lock)) {
            // The lock held before, deleted, goes only now: a start that opened it still met it held.
            held_ = std::move(lock);
            Record(record_);
            return Taken::Owned;
        }
    }
    return Fail(OwnerLockError::KeepsChanging);
}

OwnerLock::Taken OwnerLock::Fail(std::error_code error, InPlace inPlace) {
    failure_ = error;
    inPlace_ = inPlace;
    return Taken::Unavailable;
}
