#include "framework/Platform.h"
#include "palette/FPR.h"
#include "qt/QtPlatform.h"
#include "shell/Pictures.h"
#include "shell/quillobanks.h"

#include <memory>

int main(int argc, char** argv) {
    std::unique_ptr<Platform> qt = makeQtPlatform(argc, argv);
    // A second launch brings the running copy forward and ends.
    if (!settleOnDesktop(*qt, "Quillobanks", icone64())) return 0;
    installPlatform(qt.get());
    quillobanks app;
    // The palette is the default window: created, laid out hidden and opened before the loop.
    return app.run([] { FPR::instance(); });
}
