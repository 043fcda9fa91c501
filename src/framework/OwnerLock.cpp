#include "framework/OwnerLock.h"

#include <algorithm>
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
                   : "not a folder of this user's alone";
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

// The longest word an owner leaves in its lock.
constexpr std::size_t kLongestRecord = 256;

} // namespace

std::error_code make_error_code(OwnerLockError error) {
    static const OwnerLockCategory category;
    return {static_cast<int>(error), category};
}

OwnerLock::OwnerLock(FolderItem file, int (*lock)(int fd, int operation))
    : file_(std::move(file)), lock_(lock != nullptr ? lock : ::flock) {}

OwnerLock::Taken OwnerLock::Take() {
    if (!held_.empty()) return Taken::Owned;
    // The file the links lead to, also before it is made.
    const FolderItem target = file_.ThroughLinks().value_or(file_);
    folder_ = target.path().parent_path();
    name_ = "." + target.Name() + ".lock";
    const Taken taken = LockFile();
    if (taken == Taken::Owned) failure_.clear();
    return taken;
}

OwnerLock::Taken OwnerLock::KeepHeld() {
    if (held_.empty()) return Taken::Unavailable;
    const Descriptor folder = OpenFolder(folder_);
    if (std::ranges::any_of(held_, [&](const Descriptor& held) { return Names(folder, name_, held); }))
        return Taken::Owned;
    return LockFile();
}

void OwnerLock::Record(const std::string& words) {
    record_ = words.substr(0, kLongestRecord);
    if (held_.empty()) return;
    const int lock = held_.back().get();
    if (::ftruncate(lock, 0) != 0 || ::pwrite(lock, record_.data(), record_.size(), 0) < 0)
        failure_ = SystemError();
}

std::string OwnerLock::Recorded() const {
    std::array<char, kLongestRecord> words{};
    const ssize_t read = seen_ ? ::pread(seen_.get(), words.data(), words.size(), 0) : -1;
    return read > 0 ? std::string(words.data(), static_cast<std::size_t>(read)) : std::string();
}

void OwnerLock::Discard() {
    if (held_.empty()) return;
    const Descriptor folder = OpenFolder(folder_);
    if (Names(folder, name_, held_.back())) ::unlinkat(folder.get(), name_.c_str(), 0);
    held_.clear();
}

OwnerLock::Taken OwnerLock::LockFile() {
    std::error_code ignored;
    std::filesystem::create_directories(folder_, ignored);
    const Descriptor folder = OpenFolder(folder_);
    if (!folder) return Fail(errno == EACCES ? make_error_code(OwnerLockError::FolderCannotBeRead) : SystemError());
    for (;;) {
        // O_NONBLOCK: a FIFO in the lock's place must not hang the start.
        Descriptor lock(::openat(folder.get(), name_.c_str(),
                                 O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0600));
        struct stat status {};
        if (!lock) {
            const std::error_code refused = SystemError();
            // Nothing there: the folder refuses a new file.
            if (::fstatat(folder.get(), name_.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) return Fail(refused);
        } else if (::fstat(lock.get(), &status) != 0) {
            return Fail(SystemError());
        }
        if (!lock || !S_ISREG(status.st_mode) || status.st_uid != ::geteuid()) {
            // Root run with the user's home: a copy of the user's that holds its lock there keeps the store.
            if (lock && ::geteuid() == 0 && S_ISREG(status.st_mode) && lock_(lock.get(), LOCK_EX | LOCK_NB) != 0 &&
                errno == EWOULDBLOCK) {
                seen_ = std::move(lock);
                return Taken::HeldElsewhere;
            }
            // Whatever another user placed there is no lock of the user's: it goes, where the folder lets it.
            if (::unlinkat(folder.get(), name_.c_str(), S_ISDIR(status.st_mode) ? AT_REMOVEDIR : 0) != 0)
                return Fail(OwnerLockError::NotTheUsersAlone);
            continue;
        }
        // Only the user may open it, so that no one else can hold it or read what the owner leaves there.
        if ((status.st_mode & (S_IRWXG | S_IRWXO)) != 0 && ::fchmod(lock.get(), 0600) != 0) return Fail(SystemError());
        if (lock_(lock.get(), LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK) return Fail(SystemError());
            seen_ = std::move(lock);
            return Taken::HeldElsewhere;
        }
        // Deleted between the open and the lock, the file locked is one that no later start finds.
        if (Names(folder, name_, lock)) {
            held_.push_back(std::move(lock));
            if (!record_.empty()) Record(record_);
            return Taken::Owned;
        }
    }
}

OwnerLock::Taken OwnerLock::Fail(std::error_code error) {
    failure_ = error;
    return Taken::Unavailable;
}
