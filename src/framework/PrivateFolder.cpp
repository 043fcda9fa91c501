#include "framework/PrivateFolder.h"

#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class PrivateFolderCategory final : public std::error_category {
  public:
    const char* name() const noexcept override { return "private folder"; }
    std::string message(int) const override { return "not a folder of this user's alone"; }
};

// Seen as it is, never through a link: ours, a folder, and no one else may write in it.
std::error_code Check(const fs::path& folder) {
    struct stat status {};
    if (::lstat(folder.c_str(), &status) != 0) return {errno, std::generic_category()};
    if (!S_ISDIR(status.st_mode) || status.st_uid != ::geteuid() || (status.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        return PrivateFolderError::NotTheUsersAlone;
    return {};
}

fs::path TemporaryFolder() {
    const char* tmp = std::getenv("TMPDIR");
    return tmp != nullptr && fs::path(tmp).is_absolute() ? fs::path(tmp) : fs::path("/tmp");
}

} // namespace

std::error_code make_error_code(PrivateFolderError error) {
    static const PrivateFolderCategory category;
    return {static_cast<int>(error), category};
}

PrivateFolder FindPrivateFolder(const std::string& name) {
    // A runtime folder that is not ours is another session's, left in the environment (su, sudo).
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime != nullptr && fs::path(runtime).is_absolute())
        if (!Check(runtime)) return {runtime, {}};
    PrivateFolder made{TemporaryFolder() / (name + "-" + std::to_string(::geteuid())), {}};
    if (::mkdir(made.path.c_str(), 0700) != 0 && errno != EEXIST)
        made.failure = {errno, std::generic_category()};
    else
        made.failure = Check(made.path);
    return made;
}
