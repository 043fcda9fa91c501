#include "framework/MountBoundRemoval.h"

#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

std::optional<struct statx> Look(int folder, const char* name, int flags = 0) {
    struct statx found {};
    if (statx(folder, name, flags | AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, STATX_TYPE | STATX_MNT_ID, &found) != 0)
        return std::nullopt;
    return found;
}

// The device alone does not tell a bind mount of the same filesystem; the mount id does, where the
// system gives it.
bool SameMount(const struct statx& a, const struct statx& b) {
    if (a.stx_dev_major != b.stx_dev_major || a.stx_dev_minor != b.stx_dev_minor) return false;
    return (a.stx_mask & b.stx_mask & STATX_MNT_ID) == 0 || a.stx_mnt_id == b.stx_mnt_id;
}

void RemoveEntry(int folder, const char* name, const struct statx& mount);

void Empty(int folder, const char* name, const struct statx& mount) {
    const int fd = openat(folder, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return;
    // Looked at again once open: the folder may have been swapped for a mount point meanwhile.
    const std::optional<struct statx> opened = Look(fd, "", AT_EMPTY_PATH);
    DIR* entries = fdopendir(fd);
    if (entries == nullptr) {
        close(fd);
        return;
    }
    if (opened && SameMount(*opened, mount)) {
        std::vector<std::string> names;
        while (const dirent* entry = readdir(entries))
            if (std::string_view(entry->d_name) != "." && std::string_view(entry->d_name) != "..")
                names.emplace_back(entry->d_name);
        for (const std::string& child : names)
            RemoveEntry(fd, child.c_str(), mount);
    }
    closedir(entries);
}

void RemoveEntry(int folder, const char* name, const struct statx& mount) {
    const std::optional<struct statx> entry = Look(folder, name);
    if (!entry) return;
    if (!S_ISDIR(entry->stx_mode)) {
        unlinkat(folder, name, 0);
        return;
    }
    if (!SameMount(*entry, mount)) return;
    Empty(folder, name, mount);
    unlinkat(folder, name, AT_REMOVEDIR);
}

} // namespace

void RemoveWithinItsMount(const std::filesystem::path& item) {
    const int folder = open(item.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    if (const std::optional<struct statx> mount = Look(folder, "", AT_EMPTY_PATH))
        RemoveEntry(folder, item.filename().c_str(), *mount);
    close(folder);
}
