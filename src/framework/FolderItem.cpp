#include "framework/FolderItem.h"

#include "framework/Descriptor.h"
#include "framework/MountBoundRemoval.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

FolderItem::FolderItem(fs::path path) : path_(std::move(path)) {
    std::error_code ec;
    if (fs::path absolute = fs::absolute(path_, ec); !ec) path_ = absolute;
    // "a/b/" and "a/b" are the same item; keep its name reachable.
    if (!path_.has_filename() && path_.has_relative_path()) path_ = path_.parent_path();
}

FolderItem FolderItem::PreferencesFolder() {
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    if (configHome != nullptr && fs::path(configHome).is_absolute()) return FolderItem(configHome);
    const char* home = std::getenv("HOME");
    if (home == nullptr || *home == '\0') {
        const passwd* user = getpwuid(getuid());
        home = user != nullptr ? user->pw_dir : "/";
    }
    return FolderItem(fs::path(home) / ".config");
}

FolderItem FolderItem::CurrentFolder() {
    std::error_code ec;
    return FolderItem(fs::current_path(ec));
}

FolderItem FolderItem::ExecutableFile() {
    std::error_code ec;
    fs::path executable = fs::read_symlink("/proc/self/exe", ec);
    return FolderItem(ec ? fs::path("/proc/self/exe") : executable);
}

FolderItem FolderItem::Child(const std::string& name) const {
    return FolderItem(path_ / name);
}

std::optional<FolderItem> FolderItem::Parent() const {
    fs::path parent = path_.parent_path();
    if (parent.empty() || parent == path_) return std::nullopt;
    return FolderItem(parent);
}

std::string FolderItem::Name() const {
    return path_.filename().string();
}

bool FolderItem::Exists() const {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path_, ec));
}

bool FolderItem::Directory() const {
    std::error_code ec;
    return fs::is_directory(path_, ec);
}

bool FolderItem::IsSymlink() const {
    std::error_code ec;
    return fs::is_symlink(path_, ec);
}

std::optional<FolderItem> FolderItem::ThroughLinks() const {
    // As many links as the kernel follows in one path.
    constexpr int kMostLinks = 40;
    fs::path at = path_;
    for (int link = 0; link <= kMostLinks; ++link) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(at, ec))) return FolderItem(at);
        const fs::path target = fs::read_symlink(at, ec);
        if (ec) return std::nullopt;
        // An absolute target replaces the folder; ".." in a relative one is left to the kernel, which goes
        // up from the link's real folder as it would when following the link.
        at = at.parent_path() / target;
    }
    errno = ELOOP;
    return std::nullopt;
}

bool FolderItem::Delete() const {
    const Descriptor folder(::open(path_.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return folder && RemoveWithinItsMount(folder.get(), Name());
}

const SafeWriteCalls& SafeWriteCalls::System() {
    static const SafeWriteCalls calls{::mkstemp, ::write, ::fsync, ::close, ::rename};
    return calls;
}

static bool WriteAll(const SafeWriteCalls& calls, int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t written = calls.write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Makes the rename itself durable; the new content is already on disk, so a failure here changes nothing.
static void SyncFolder(const fs::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// The temporary name is the target's name, a mark that no one gives a file of their own, and six letters
// or digits that mkstemp puts in place of the X's: a file left by a crash is found by it, and only it.
static constexpr std::string_view kTemporaryMark = ".unfinished-save-";
static constexpr std::string_view kRandomPart = "XXXXXX";

static bool IsTemporaryName(std::string_view name, std::string_view targetName) {
    if (name.size() != targetName.size() + kTemporaryMark.size() + kRandomPart.size() ||
        !name.starts_with(targetName))
        return false;
    name.remove_prefix(targetName.size());
    if (!name.starts_with(kTemporaryMark)) return false;
    name.remove_prefix(kTemporaryMark.size());
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    });
}

// The new file belongs to whom the one it replaces belonged and lets read whom it let read, as far as the
// system lets this process: root gives it away, a user keeps a group they belong to. A group that cannot be
// kept gets nothing: the group the file took instead could not read the old one. Set-id bits are never
// taken over.
static void TakeOwnerAndModeOf(const FolderItem& replaced, int fd) {
    struct stat status {};
    if (::stat(replaced.path().c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return;
    if (::fchown(fd, status.st_uid, status.st_gid) != 0) ::fchown(fd, static_cast<uid_t>(-1), status.st_gid);
    struct stat made {};
    const bool groupKept = ::fstat(fd, &made) == 0 && made.st_gid == status.st_gid;
    ::fchmod(fd, status.st_mode & (groupKept ? 0777 : 0700));
}

bool WriteFileSafely(const FolderItem& target, std::string_view bytes, const SafeWriteCalls& calls,
                     FileStamp* written, const std::function<bool()>& mayReplace) {
    std::string nameTemplate = target.path().string() + std::string(kTemporaryMark) + std::string(kRandomPart);
    std::vector<char> temporary(nameTemplate.begin(), nameTemplate.end());
    temporary.push_back('\0');

    int fd = calls.mkstemp(temporary.data());
    if (fd < 0) return false;
    TakeOwnerAndModeOf(target, fd);
    bool ok = WriteAll(calls, fd, bytes) && calls.fsync(fd) == 0;
    // Taken while the file is still ours alone: what is renamed in its place afterwards is not taken for it.
    if (ok && written != nullptr) *written = FileStamp::OfOpen(fd);
    ok = calls.close(fd) == 0 && ok;
    if (ok && mayReplace && !mayReplace()) {
        ok = false;
        errno = ECANCELED;
    }
    ok = ok && calls.rename(temporary.data(), target.path().c_str()) == 0;
    if (!ok) {
        const int reason = errno;
        ::unlink(temporary.data());
        errno = reason;
        return false;
    }
    SyncFolder(target.path().parent_path());
    return true;
}

void RemoveLeftoverTemporaries(const FolderItem& target) {
    const std::string targetName = target.Name();
    std::error_code ec;
    for (fs::directory_iterator it(target.path().parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code kind;
        // Should the item turn into a folder or a link meanwhile, unlink leaves a folder and removes only a link.
        if (IsTemporaryName(it->path().filename().string(), targetName) &&
            fs::is_regular_file(it->symlink_status(kind)))
            ::unlink(it->path().c_str());
    }
}
