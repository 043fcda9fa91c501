#pragma once
#include "framework/LockFailure.h"

#include <string>

// The texts a program tells a lock failure with, in the user's language.
struct LockFailureTexts {
    std::string folderCannotBeRead;
    std::string keepsChanging;
    // Each followed by the cause: what stands in the lock's place and cannot be removed from it.
    std::string otherUsersFile;
    std::string link;
    std::string folder;
    std::string specialFile;
};

// Why a lock cannot be had: what stands in its place where that is why, the cause, and the lock's name where
// the cause lies with the item there. The folder is the caller's to place.
std::string LockFailureText(const LockFailure& failure, const LockFailureTexts& texts);
