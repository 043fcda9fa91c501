#pragma once
#include "framework/FileStamp.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

// An item of the file system, found by path: it may or may not exist. A relative path is taken from the
// current folder when the item is made.
class FolderItem {
public:
    explicit FolderItem(std::filesystem::path path);

    // $XDG_CONFIG_HOME when it is set and absolute, otherwise $HOME/.config.
    static FolderItem PreferencesFolder();
    static FolderItem CurrentFolder();
    static FolderItem ExecutableFile();

    FolderItem Child(const std::string& name) const;
    std::optional<FolderItem> Parent() const;
    std::string Name() const;

    // A symbolic link exists even when its target does not.
    bool Exists() const;
    // Follows a symbolic link: a link to a folder is a directory.
    bool Directory() const;
    bool IsSymlink() const;
    // Where a chain of symbolic links leads, each relative target taken from its link's folder; the item
    // itself when it is no link. A link to nothing leads to the missing item it names. No value (errno
    // ELOOP) for a loop or a chain longer than the system follows.
    std::optional<FolderItem> ThroughLinks() const;

    // Removes a file, a link (never its target) or a folder with its contents, but nothing on another
    // mount, from the folder that holds it now (see RemoveWithinItsMount); true when the item is gone.
    bool Delete() const;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The system calls behind WriteFileSafely, replaceable so that a test can make any step fail.
struct SafeWriteCalls {
    int (*mkstemp)(char* nameTemplate);
    ssize_t (*write)(int fd, const void* data, std::size_t size);
    int (*fsync)(int fd);
    int (*close)(int fd);
    int (*rename)(const char* from, const char* to);

    static const SafeWriteCalls& System();
};

// Writes a temporary file beside the target, flushes it to disk and renames it over the target, so that
// the target is always either its old or its new content. The new file keeps the owner, group and mode of
// the file it replaces where the system allows it, never its set-id bits; a file made for the first time is
// its owner's alone (0600), and so is one whose group could not be kept. On failure the temporary file is
// removed and errno tells why. A link at the target is replaced like a file: pass ThroughLinks() to keep
// it. `written`, when given, receives the stamp of the file written. `mayReplace`, when given, is asked once
// the new file is whole, just before it takes the target's place: false leaves the target as it was, and
// the new file goes (errno ECANCELED).
bool WriteFileSafely(const FolderItem& target, std::string_view bytes,
                     const SafeWriteCalls& calls = SafeWriteCalls::System(), FileStamp* written = nullptr,
                     const std::function<bool()>& mayReplace = {});

// Removes the temporary files that writes of `target` left beside it when they were cut short (a crash, a
// kill): regular files named as WriteFileSafely names them, with a mark that people do not give their
// files. Nothing else is touched: the user's own copies, whatever their names, and folders and links of
// the temporary names.
void RemoveLeftoverTemporaries(const FolderItem& target);
