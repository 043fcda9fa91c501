#include "framework/OwnerLock.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// A folder whose lock makes the owner, and the name the file has there.
struct Place {
    std::filesystem::path folder;
    std::string fileName;
};

// The folders whose locks make the owner of `file`: its own, and the one its link leads into.
std::vector<Place> OwnedPlaces(const FolderItem& file) {
    std::vector<Place> places{{file.path().parent_path(), file.Name()}};
    if (const std::optional<FolderItem> target = file.ThroughLinks(); target && file.IsSymlink())
        if (const std::optional<FolderItem> folder = target->Parent(); folder && folder->Directory())
            places.push_back({folder->path(), target->Name()});
    return places;
}

using Identity = std::pair<dev_t, ino_t>;

std::optional<Identity> IdentityOf(int fd) {
    struct stat status {};
    if (fstat(fd, &status) != 0) return std::nullopt;
    return Identity{status.st_dev, status.st_ino};
}

} // namespace

OwnerLock::OwnerLock(FolderItem file, int (*lock)(int fd, int operation))
    : file_(std::move(file)), lock_(lock != nullptr ? lock : ::flock) {}

OwnerLock::Taken OwnerLock::Take() {
    if (!held_.empty()) return Taken::Owned;
    std::error_code ec;
    std::filesystem::create_directories(file_.path().parent_path(), ec);
    std::vector<Identity> locked;
    for (const Place& place : OwnedPlaces(file_)) {
        // A folder opens for reading also where it cannot be written.
        Descriptor folder(::open(place.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOCTTY));
        if (!folder) return Fail(errno);
        // A link into its own folder: a second lock would meet the first.
        const std::optional<Identity> identity = IdentityOf(folder.get());
        if (!identity) return Fail(errno);
        if (std::ranges::find(locked, *identity) != locked.end()) continue;
        if (const std::optional<Taken> refused = LockIn(std::move(folder), place.fileName)) {
            held_.clear();
            return *refused;
        }
        locked.push_back(*identity);
    }
    failure_.clear();
    return Taken::Owned;
}

// A network file system locks only what is open for writing, never a folder: there a file beside the owned
// one stands for its folder. It stays once made, and can be deleted under the owner, as any file can.
std::optional<OwnerLock::Taken> OwnerLock::LockIn(Descriptor folder, const std::string& fileName) {
    if (lock_(folder.get(), LOCK_EX | LOCK_NB) == 0) {
        held_.push_back(std::move(folder));
        return std::nullopt;
    }
    if (errno == EWOULDBLOCK) return Taken::HeldElsewhere;
    const int folderError = errno;
    const std::string standIn = "." + fileName + ".owner";
    bool made = true;
    Descriptor file(::openat(folder.get(), standIn.c_str(),
                             O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, 0600));
    if (!file && errno == EEXIST) {
        made = false;
        file = Descriptor(::openat(folder.get(), standIn.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY));
    }
    if (!file) return Fail(folderError);
    if (lock_(file.get(), LOCK_EX | LOCK_NB) == 0) {
        held_.push_back(std::move(file));
        return std::nullopt;
    }
    if (errno == EWOULDBLOCK) return Taken::HeldElsewhere;
    const int fileError = errno;
    // Where nothing locks, leave the folder as it was.
    if (made) ::unlinkat(folder.get(), standIn.c_str(), 0);
    return Fail(fileError);
}

OwnerLock::Taken OwnerLock::Fail(int error) {
    held_.clear();
    failure_ = std::error_code(error, std::generic_category());
    return Taken::Unavailable;
}
