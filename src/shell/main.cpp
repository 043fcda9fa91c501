#include "framework/Platform.h"
#include "framework/OwnerLock.h"
#include "framework/System.h"
#include "palette/FPR.h"
#include "qt/QtPlatform.h"
#include "shell/Langues.h"
#include "shell/Pictures.h"
#include "shell/quillobanks.h"
#include "store/StoreOwner.h"

#include <memory>

namespace {
std::string InPlace(OwnerLock::InPlace item) {
    switch (item) {
    case OwnerLock::InPlace::Nothing:
    case OwnerLock::InPlace::UsersLock:
        break;
    case OwnerLock::InPlace::OtherUsersFile:
        return Langues::LMSGEnPlaceFichierAutre();
    case OwnerLock::InPlace::Link:
        return Langues::LMSGEnPlaceLien();
    case OwnerLock::InPlace::Folder:
        return Langues::LMSGEnPlaceDossier();
    case OwnerLock::InPlace::SpecialFile:
        return Langues::LMSGEnPlaceFichierSpecial();
    }
    return {};
}

// Why, and what stands in the lock's place where that is why.
std::string CannotOwnBecause(const DesktopStart& start) {
    const std::string why = start.reason == OwnerLockError::FolderCannotBeRead ? Langues::LMSGDossierIllisible()
                            : start.reason == OwnerLockError::KeepsChanging    ? Langues::LMSGVerrouInstable()
                                                                               : start.reason.message();
    if (start.inPlace == OwnerLock::InPlace::Nothing) return why;
    if (start.inPlace == OwnerLock::InPlace::UsersLock) return why + " (" + start.lock + ")";
    return InPlace(start.inPlace) + " " + why + " (" + start.lock + ")";
}
} // namespace

int main(int argc, char** argv) {
    std::unique_ptr<Platform> qt = makeQtPlatform(argc, argv);
    installPlatform(qt.get());
    // Before anything reads the store: one copy owns it. A later start brings that copy forward and ends,
    // or, when it cannot own the store, says so and ends without touching it.
    const DesktopStart start = settleOnDesktop(*qt, "Quillobanks", icone64(), OwnedStoreFile());
    switch (start.outcome) {
    case DesktopStart::Outcome::Run:
        break;
    case DesktopStart::Outcome::HandedOver:
        return 0;
    case DesktopStart::Outcome::StoreOwnedOnAnotherDisplay:
        MsgBox(Langues::LMSGDejaOuvert());
        return 1;
    case DesktopStart::Outcome::StoreOwnerDoesNotAnswer:
        MsgBox(Langues::LMSGDejaOuvertMuet());
        return 1;
    case DesktopStart::Outcome::StoreCannotBeOwned:
        MsgBox(Langues::LMSGSeulIncertain() + "\r\r" + start.folder + "\r" + CannotOwnBecause(start));
        return 1;
    }
    quillobanks app;
    // The palette is the default window: created, laid out hidden and opened before the loop.
    return app.run([] { FPR::instance(); });
}
