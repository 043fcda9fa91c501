/*
 * Keeps the program's open windows in the runtime's list, which owns them in creation order.
 * `adopt` refuses a second window with the same class name, `find` looks a window up by that name,
 * and `release` hands ownership back to the caller.
 */
#include "WindowRegistry.h"

#include "Runtime.h"
#include "Window.h"

#include <algorithm>

namespace {
std::vector<std::unique_ptr<Window>>& windows() { return Runtime::instance().windows; }
} // namespace

Window* WindowRegistry::find(const std::string& className) {
    for (auto& w : windows())
        if (w->className() == className) return w.get();
    return nullptr;
}

Window& WindowRegistry::adopt(std::unique_ptr<Window> window) {
    // The check runs before the push, so a duplicate class name throws and the window passed in
    // dies with the argument.
    if (find(window->className())) throw std::logic_error("a second " + window->className());
    windows().push_back(std::move(window));
    return *windows().back();
}

std::unique_ptr<Window> WindowRegistry::release(Window& window) {
    auto& all = windows();
    auto found = std::find_if(all.begin(), all.end(), [&](auto& w) { return w.get() == &window; });
    // A window that is not in the list gives back null, so a second release of the same window
    // returns nothing.
    if (found == all.end()) return nullptr;
    auto owned = std::move(*found);
    all.erase(found);
    return owned;
}

std::vector<Window*> WindowRegistry::openWindows() {
    std::vector<Window*> result;
    for (auto& w : windows()) result.push_back(w.get());
    return result;
}
