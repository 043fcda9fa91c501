#include "Runtime.h"

#include "Window.h"

Runtime& Runtime::instance() {
    static Runtime* const runtime = new Runtime;
    return *runtime;
}

Runtime::~Runtime() { tearDown(); }

void Runtime::destroyWindows() {
    // Taken out first: while they end, the registry holds none of them.
    auto all = std::move(windows);
    windows.clear();
    while (!all.empty()) all.pop_back();
}

void Runtime::tearDown() {
    destroyWindows();
    loop.reset();
}
