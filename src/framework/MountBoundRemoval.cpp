#include "framework/MountBoundRemoval.h"

#include "framework/Descriptor.h"
#include "framework/FolderNames.h"

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <vector>

namespace {

// Folders on the way down that keep their descriptor; those above are opened again through "..".
constexpr std::size_t kOpenLevels = 16;

std::optional<struct statx> Look(int folder, const char* name, int flags = 0) {
    struct statx found {};
    if (statx(folder, name, flags | AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT,
              STATX_TYPE | STATX_INO | STATX_MNT_ID, &found) != 0)
        return std::nullopt;
    return found;
}

// The device alone does not tell a bind mount of the same filesystem; the mount id does, where the
// system gives it.
bool SameMount(const struct statx& a, const struct statx& b) {
    if (a.stx_dev_major != b.stx_dev_major || a.stx_dev_minor != b.stx_dev_minor) return false;
    return (a.stx_mask & b.stx_mask & STATX_MNT_ID) == 0 || a.stx_mnt_id == b.stx_mnt_id;
}

bool SameFolder(const struct statx& a, const struct statx& b) {
    return SameMount(a, b) && a.stx_ino == b.stx_ino;
}

// A folder on the way down: its name in the folder above, what it was when opened, and its items
// not yet removed.
struct Level {
    std::string name;
    struct statx self;
    Descriptor fd;
    std::vector<std::string> left;
};

// The folder `name` of `parent`, opened, when it is a folder on the mount.
std::optional<Level> Enter(int parent, const std::string& name, const struct statx& mount) {
    Descriptor fd(openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!fd) return std::nullopt;
    // Looked at again once open: the folder may have been swapped for a mount point meanwhile.
    const std::optional<struct statx> self = Look(fd.get(), "", AT_EMPTY_PATH);
    if (!self || !SameMount(*self, mount)) return std::nullopt;
    std::vector<std::string> names = ReadItemNames(fd.get());
    return Level{name, *self, std::move(fd), std::move(names)};
}

// Gives `above` its descriptor back through the ".." of `below`, when that is still the folder that
// was opened there.
bool Reopen(Level& above, const Level& below) {
    if (above.fd) return true;
    Descriptor fd(openat(below.fd.get(), "..", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    const std::optional<struct statx> found = fd ? Look(fd.get(), "", AT_EMPTY_PATH) : std::nullopt;
    if (!found || !SameFolder(*found, above.self)) return false;
    above.fd = std::move(fd);
    return true;
}

// Depth first, with the way down held in a list rather than on the call stack.
void RemoveFolder(int folder, const std::string& name, const struct statx& mount) {
    std::vector<Level> way;
    if (std::optional<Level> top = Enter(folder, name, mount)) way.push_back(std::move(*top));
    while (!way.empty()) {
        Level& here = way.back();
        if (here.left.empty()) {
            const Level done = std::move(here);
            way.pop_back();
            // A folder above moved elsewhere: what is left stays, rather than removing from where ".." leads.
            if (!way.empty() && !Reopen(way.back(), done)) return;
            unlinkat(way.empty() ? folder : way.back().fd.get(), done.name.c_str(), AT_REMOVEDIR);
            continue;
        }
        const std::string child = std::move(here.left.back());
        here.left.pop_back();
        const std::optional<struct statx> entry = Look(here.fd.get(), child.c_str());
        if (!entry) continue;
        if (!S_ISDIR(entry->stx_mode)) {
            unlinkat(here.fd.get(), child.c_str(), 0);
        } else if (SameMount(*entry, mount)) {
            if (std::optional<Level> below = Enter(here.fd.get(), child, mount)) {
                way.push_back(std::move(*below));
                if (way.size() > kOpenLevels) way[way.size() - kOpenLevels - 1].fd.reset();
            }
        }
    }
}

} // namespace

bool RemoveWithinItsMount(int folder, const std::string& name) {
    const std::optional<struct statx> mount = Look(folder, "", AT_EMPTY_PATH);
    if (!mount) return false;
    if (const std::optional<struct statx> entry = Look(folder, name.c_str())) {
        if (!S_ISDIR(entry->stx_mode))
            unlinkat(folder, name.c_str(), 0);
        else if (SameMount(*entry, *mount))
            RemoveFolder(folder, name, *mount);
    }
    return !Look(folder, name.c_str()) && errno == ENOENT;
}
