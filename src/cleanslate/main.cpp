#include "cleanslate/Cleanslate.h"
#include "cleanslate/FPR.h"
#include "framework/Platform.h"
#include "qt/QtPlatform.h"

int main(int argc, char** argv) {
    std::unique_ptr<Platform> qt = makeQtPlatform(argc, argv);
    installPlatform(qt.get());
    cleanslate::Cleanslate app;
    return app.run([] { cleanslate::FPR::instance(); });
}
