#include "framework/OwnerLock.h"
#include "shell/Langues.h"
#include "shell/LockFailureWords.h"

#include <gtest/gtest.h>

namespace {

using InPlace = LockFailure::InPlace;

// What the user reads of a lock that cannot be had: what stands in its place first, where that is why, then
// the cause, then the lock's name where the cause lies with the item there.
TEST(LockFailureWords, SayWhatStandsInTheLocksPlaceThenWhyThenWhichFile) {
    const std::error_code denied(EACCES, std::generic_category()), notEmpty(ENOTEMPTY, std::generic_category());
    struct Case {
        LockFailure failure;
        std::string told;
    };
    const Case cases[] = {
        {{denied, "/home/u/.config", ".store.lock", InPlace::Nothing}, denied.message()},
        {{make_error_code(OwnerLockError::FolderCannotBeRead), "/home/u/.config", ".store.lock", InPlace::Nothing},
         Langues::LMSGDossierIllisible()},
        {{make_error_code(OwnerLockError::KeepsChanging), "/home/u/.config", ".store.lock", InPlace::Nothing},
         Langues::LMSGVerrouInstable()},
        {{denied, "/home/u/.config", ".store.lock", InPlace::UsersLock}, denied.message() + " (.store.lock)"},
        {{notEmpty, "/home/u/.config", ".store.lock", InPlace::Folder},
         Langues::LMSGEnPlaceDossier() + " " + notEmpty.message() + " (.store.lock)"},
        {{denied, "/home/u/.config", ".store.lock", InPlace::OtherUsersFile},
         Langues::LMSGEnPlaceFichierAutre() + " " + denied.message() + " (.store.lock)"},
        {{denied, "/home/u/.config", ".store.lock", InPlace::Link},
         Langues::LMSGEnPlaceLien() + " " + denied.message() + " (.store.lock)"},
        {{denied, "/home/u/.config", ".store.lock", InPlace::SpecialFile},
         Langues::LMSGEnPlaceFichierSpecial() + " " + denied.message() + " (.store.lock)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LockFailureWords(c.failure), c.told);
}

} // namespace
