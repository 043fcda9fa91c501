#pragma once
#include <filesystem>
#include <string>
#include <system_error>
#include <type_traits>

// A folder of this user's alone, for sockets and locks: no other user can place, replace or lock anything
// in it. $XDG_RUNTIME_DIR where it is one, else `<name>-<uid>` in the temporary folder ($TMPDIR, else /tmp),
// made on first use with mode 0700, as a name there anyone can compute, and used only once it proves ours.
struct PrivateFolder {
    // The folder found; where none can be used, the last one tried.
    std::filesystem::path path;
    // Why `path` cannot be used: the system's error, or PrivateFolderError.
    std::error_code failure;

    explicit operator bool() const { return !failure; }
};

PrivateFolder FindPrivateFolder(const std::string& name);

enum class PrivateFolderError {
    // A link, no folder, another user's folder, or one that others may write in.
    NotTheUsersAlone = 1,
};
std::error_code make_error_code(PrivateFolderError error);

template <> struct std::is_error_code_enum<PrivateFolderError> : std::true_type {};
