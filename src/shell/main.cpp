#include "framework/Platform.h"
#include "palette/FPR.h"
#include "qt/QtPlatform.h"
#include "shell/quillobanks.h"

#include <memory>

int main(int argc, char** argv) {
    std::unique_ptr<Platform> qt = makeQtPlatform(argc, argv);
    installPlatform(qt.get());
    quillobanks app;
    // The palette is the default window: created, laid out hidden and opened before the loop.
    return app.run([] { FPR::instance(); });
}
