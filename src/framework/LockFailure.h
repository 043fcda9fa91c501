#pragma once
#include <filesystem>
#include <string>
#include <system_error>

// Why a lock cannot be made or taken (see OwnerLock), as far as the user can act on it.
struct LockFailure {
    // What stands in the lock's place and could not be removed, or the user's own lock that could not be
    // opened.
    enum class InPlace { Nothing, UsersLock, OtherUsersFile, Link, Folder, SpecialFile };

    std::error_code cause{};
    // Where the lock would be, and its name there.
    std::filesystem::path folder{};
    std::string lock{};
    InPlace inPlace = InPlace::Nothing;
    // The lock held could not be looked at (no descriptor left, a folder that cannot be searched): it may
    // stand as it did.
    bool unchecked = false;
};
