/*
 * Exits with 1 if no X display can be opened, the texts being passed to the check first. Otherwise
 * it installs the Qt platform and runs the cleaner, opening its single window.
 */
#include "cleanslate/Cleanslate.h"
#include "cleanslate/FPR.h"
#include "cleanslate/Module1.h"
#include "framework/Platform.h"
#include "qt/NeededDisplay.h"
#include "qt/QtPlatform.h"

int main(int argc, char** argv) {
    if (!xDisplayOpens({cleanslate::Module1::LMSGSansDISPLAY(), cleanslate::Module1::LMSGEcranXFerme()}))
        return 1;
    std::unique_ptr<Platform> qt = makeQtPlatform(argc, argv);
    installPlatform(qt.get());
    cleanslate::Cleanslate app;
    return app.run([] { cleanslate::FPR::instance(); });
}
