#include "framework/Platform.h"
#include "framework/System.h"
#include "palette/FPR.h"
#include "qt/NeededDisplay.h"
#include "qt/QtPlatform.h"
#include "shell/Langues.h"
#include "shell/LockFailureWords.h"
#include "shell/Pictures.h"
#include "shell/quillobanks.h"
#include "store/StoreOwner.h"

#include <memory>

int main(int argc, char** argv) {
    if (!xDisplayOpens({Langues::LMSGSansDISPLAY(), Langues::LMSGEcranXFerme()})) return 1;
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
    case DesktopStart::Outcome::StoreOwnerOutOfReach:
        MsgBox(Langues::LMSGDejaOuvertInjoignable());
        return 1;
    case DesktopStart::Outcome::StoreCannotBeOwned:
        MsgBox(Langues::LMSGSeulIncertain() + "\r\r" + start.cannotOwn.folder.string() + "\r" +
               LockFailureWords(start.cannotOwn));
        return 1;
    }
    quillobanks app;
    // The palette is the default window: created, laid out hidden and opened before the loop.
    return app.run([] { FPR::instance(); });
}
