#include "XWindows.h"

#include "Properties.h"

#include <X11/Xatom.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string_view>
#include <type_traits>
#include <unistd.h>

namespace x11 {

static_assert(std::is_same_v<WindowId, Window>, "window ids are handed through unchanged");

namespace {

bool hasOwnPid(const Connection& x, Window window) {
    return processOf(x, window) == static_cast<unsigned long>(getpid());
}

Window parentOf(const Connection& x, Window window) {
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(x.display(), window, &root, &parent, &children, &count)) return 0;
    XMemory<Window> freeChildren(children);
    return parent == root ? 0 : parent;
}

// The WM_CLASS names (instance or class) of the usual terminal emulators.
constexpr std::string_view terminalClasses[] = {
    "xterm",
    "uxterm",
    "urxvt",
    "rxvt",
    "aterm",
    "eterm",
    "st",
    "st-256color",
    "alacritty",
    "kitty",
    "foot",
    "footclient",
    "wezterm",
    "org.wezfurlong.wezterm",
    "gnome-terminal",
    "gnome-terminal-server",
    "kgx",
    "org.gnome.console",
    "konsole",
    "xfce4-terminal",
    "mate-terminal",
    "lxterminal",
    "qterminal",
    "terminator",
    "tilix",
    "com.gexperts.tilix",
    "sakura",
    "termite",
    "terminology",
    "mlterm",
    "roxterm",
};

bool namesTerminal(std::string_view name) {
    return std::ranges::any_of(terminalClasses, [&](std::string_view terminal) {
        return std::ranges::equal(
            name, terminal, [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
    });
}

} // namespace

bool windowManagerActivates(const Connection& x) {
    const Atoms& atoms = x.atoms();
    const auto check = property32(x, x.root(), atoms.netSupportingWmCheck, XA_WINDOW);
    // A window manager that died leaves the root's property behind, but not its check window.
    if (check.size() != 1 || property32(x, check.front(), atoms.netSupportingWmCheck, XA_WINDOW) != check) {
        x.discardErrors();
        return false;
    }
    const auto supported = property32(x, x.root(), atoms.netSupported, XA_ATOM);
    return std::ranges::find(supported, atoms.netActiveWindow) != supported.end();
}

bool isViewable(const Connection& x, Window window) {
    XWindowAttributes attributes{};
    const bool exists = XGetWindowAttributes(x.display(), window, &attributes) != 0;
    x.discardErrors();
    return exists && attributes.map_state == IsViewable;
}

bool isOurs(const Connection& x, Window window, std::span<const WindowId> ours) {
    for (; window != 0; window = parentOf(x, window)) {
        if (ours.empty() ? hasOwnPid(x, window) : std::ranges::find(ours, window) != ours.end()) return true;
    }
    x.discardErrors();
    return false;
}

bool isTerminal(const Connection& x, Window window) {
    for (; window != 0; window = parentOf(x, window)) {
        const WindowClass names = windowClass(x, window);
        if (!names.present) continue;
        x.discardErrors();
        return namesTerminal(names.instance) || namesTerminal(names.className);
    }
    x.discardErrors();
    return false;
}

std::vector<Window> ownTopLevels(const Connection& x, std::span<const WindowId> ours) {
    if (!ours.empty()) return {ours.begin(), ours.end()};
    auto clients = clientWindows(x);
    std::erase_if(clients, [&](Window window) { return !hasOwnPid(x, window); });
    x.discardErrors();
    return clients;
}

void requestActivation(const Connection& x, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = x.atoms().netActiveWindow;
    event.xclient.format = 32;
    event.xclient.data.l[0] = 2; // source: a direct user action, which focus-stealing prevention lets through
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(x.display(), x.root(), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
}

} // namespace x11
