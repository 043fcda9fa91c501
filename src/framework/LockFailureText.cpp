/*
 * Turns a lock failure into the line shown to the user, with the program's own texts for the two
 * owner-lock errors and the system's message for any other cause.
 */
#include "framework/LockFailureText.h"

#include "framework/OwnerLock.h"

namespace {
std::string WhatStands(LockFailure::InPlace item, const LockFailureTexts& texts) {
    switch (item) {
    case LockFailure::InPlace::Nothing:
    // Nothing and the user's own lock add no prefix.
    case LockFailure::InPlace::UsersLock:
        break;
    case LockFailure::InPlace::OtherUsersFile:
        return texts.otherUsersFile + " ";
    case LockFailure::InPlace::Link:
        return texts.link + " ";
    case LockFailure::InPlace::Folder:
        return texts.folder + " ";
    case LockFailure::InPlace::SpecialFile:
        return texts.specialFile + " ";
    }
    return {};
}
} // namespace

std::string LockFailureText(const LockFailure& failure, const LockFailureTexts& texts) {
    const std::string why = failure.cause == OwnerLockError::FolderCannotBeRead ? texts.folderCannotBeRead
                            : failure.cause == OwnerLockError::KeepsChanging    ? texts.keepsChanging
                                                                                : failure.cause.message();
    if (failure.inPlace == LockFailure::InPlace::Nothing) return why;
    // A UsersLock failure reaches this line too: it gives the cause and the lock's name, with no
    // prefix.
    return WhatStands(failure.inPlace, texts) + why + " (" + failure.lock + ")";
}
