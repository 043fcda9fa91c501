#include "shell/LockFailureWords.h"

#include "framework/OwnerLock.h"
#include "shell/Langues.h"

namespace {
std::string WhatStands(LockFailure::InPlace item) {
    switch (item) {
    case LockFailure::InPlace::Nothing:
    case LockFailure::InPlace::UsersLock:
        break;
    case LockFailure::InPlace::OtherUsersFile:
        return Langues::LMSGEnPlaceFichierAutre() + " ";
    case LockFailure::InPlace::Link:
        return Langues::LMSGEnPlaceLien() + " ";
    case LockFailure::InPlace::Folder:
        return Langues::LMSGEnPlaceDossier() + " ";
    case LockFailure::InPlace::SpecialFile:
        return Langues::LMSGEnPlaceFichierSpecial() + " ";
    }
    return {};
}
} // namespace

std::string LockFailureWords(const LockFailure& failure) {
    const std::string why = failure.cause == OwnerLockError::FolderCannotBeRead ? Langues::LMSGDossierIllisible()
                            : failure.cause == OwnerLockError::KeepsChanging    ? Langues::LMSGVerrouInstable()
                                                                                : failure.cause.message();
    if (failure.inPlace == LockFailure::InPlace::Nothing) return why;
    return WhatStands(failure.inPlace) + why + " (" + failure.lock + ")";
}
