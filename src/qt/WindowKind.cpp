#include "WindowKind.h"

#include "framework/Window.h"
#include "framework/WindowRegistry.h"

#include <algorithm>

bool isFloating(const Window& window) {
    return window.Frame == static_cast<int>(FrameKind::GlobalFloating);
}

bool isSheet(const Window& window) {
    return window.Frame == static_cast<int>(FrameKind::Sheet);
}

bool onEveryDesktop(const Window& window) {
    return isFloating(window) || programOnEveryDesktop();
}

bool programOnEveryDesktop() {
    const auto open = WindowRegistry::openWindows();
    return std::ranges::any_of(open, [](const Window* window) { return isFloating(*window); });
}

Window* sheetParentOf(const Window& window) {
    Window* parent = window.sheetParent();
    if (!isSheet(window) || parent == nullptr) return nullptr;
    return WindowRegistry::find(parent->className()) == parent ? parent : nullptr;
}

Qt::WindowFlags windowFlagsFor(const Window& window) {
    if (isSheet(window)) {
        Qt::WindowFlags flags = Qt::Window | Qt::FramelessWindowHint;
        // A sheet of a floating window must float too, or it would be hidden behind it.
        if (Window* parent = sheetParentOf(window); parent && isFloating(*parent))
            flags |= Qt::WindowStaysOnTopHint;
        return flags;
    }
    Qt::WindowFlags flags = isFloating(window)
                                ? Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus
                                : Qt::WindowFlags(Qt::Window);
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (window.CloseButton) flags |= Qt::WindowCloseButtonHint;
    // A floating window has no minimise button: its own hide button puts it away, and brought back with the
    // program; minimised, it would be in no task bar.
    if (window.MinimizeButton && !isFloating(window)) flags |= Qt::WindowMinimizeButtonHint;
    if (window.MaximizeButton && window.Resizeable) flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}
