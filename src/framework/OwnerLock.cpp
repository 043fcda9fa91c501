#include "framework/OwnerLock.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

namespace {

// The folders whose locks make the owner of `file`, each once.
std::vector<std::filesystem::path> OwnedFolders(const FolderItem& file) {
    std::vector<std::filesystem::path> folders{file.path().parent_path()};
    if (const std::optional<FolderItem> target = file.ThroughLinks(); target && file.IsSymlink())
        if (const std::optional<FolderItem> folder = target->Parent(); folder && folder->Directory())
            folders.push_back(folder->path());
    return folders;
}

bool SameFolder(int a, int b) {
    struct stat first {}, second {};
    return fstat(a, &first) == 0 && fstat(b, &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

} // namespace

OwnerLock::OwnerLock(FolderItem file, int (*lock)(int fd, int operation))
    : file_(std::move(file)), lock_(lock != nullptr ? lock : ::flock) {}

OwnerLock::Taken OwnerLock::Take() {
    if (!held_.empty()) return Taken::Owned;
    std::error_code ec;
    std::filesystem::create_directories(file_.path().parent_path(), ec);
    for (const std::filesystem::path& folder : OwnedFolders(file_)) {
        // A folder opens for reading also where it cannot be written.
        Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOCTTY));
        if (!fd) return Fail(errno);
        // A link into its own folder: a second lock would meet the first.
        if (std::ranges::any_of(held_, [&](const Descriptor& h) { return SameFolder(h.get(), fd.get()); }))
            continue;
        if (lock_(fd.get(), LOCK_EX | LOCK_NB) != 0) {
            if (errno == EWOULDBLOCK) {
                held_.clear();
                return Taken::HeldElsewhere;
            }
            return Fail(errno);
        }
        held_.push_back(std::move(fd));
    }
    failure_.clear();
    return Taken::Owned;
}

OwnerLock::Taken OwnerLock::Fail(int error) {
    held_.clear();
    failure_ = std::error_code(error, std::generic_category());
    return Taken::Unavailable;
}
