#include "Runtime.h"

#include "Window.h"
#include "WindowRegistry.h"

Runtime& Runtime::instance() {
    static Runtime runtime;
    return runtime;
}

Runtime::~Runtime() { tearDown(); }

void Runtime::tearDown() {
    WindowRegistry::clear();
    loop.reset();
}
