#include "XWindows.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string_view>
#include <type_traits>
#include <unistd.h>

namespace x11 {

static_assert(std::is_same_v<WindowId, Window>, "window ids are handed through unchanged");

namespace {

struct XFreeDeleter {
    void operator()(void* data) const {
        if (data) XFree(data);
    }
};
template <class T> using XPointer = std::unique_ptr<T, XFreeDeleter>;

bool hasOwnPid(const XConnection& x, Window window) {
    const auto pid = property32(x, window, "_NET_WM_PID", XA_CARDINAL);
    return pid.size() == 1 && pid.front() == static_cast<unsigned long>(getpid());
}

Window parentOf(const XConnection& x, Window window) {
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(x.display(), window, &root, &parent, &children, &count)) return 0;
    XPointer<Window> freeChildren(children);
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

std::vector<unsigned long> property32(const XConnection& x, Window window, const char* name, Atom type) {
    Atom actualType = 0;
    int actualFormat = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(x.display(), window, x.atom(name), 0, 4096, False, type,
                                          &actualType, &actualFormat, &count, &remaining, &data);
    XPointer<unsigned char> freeData(data);
    if (status != Success || actualType != type || actualFormat != 32 || !data) return {};
    // Xlib hands format-32 items over as longs, whatever their width on the wire.
    const auto* items = reinterpret_cast<const unsigned long*>(data);
    return {items, items + count};
}

bool windowManagerActivates(const XConnection& x) {
    const auto check = property32(x, x.root(), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    // A window manager that died leaves the root's property behind, but not its check window.
    if (check.size() != 1 || property32(x, check.front(), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW) != check) {
        x.discardErrors();
        return false;
    }
    const auto supported = property32(x, x.root(), "_NET_SUPPORTED", XA_ATOM);
    return std::ranges::find(supported, x.atom("_NET_ACTIVE_WINDOW")) != supported.end();
}

Window activeWindow(const XConnection& x) {
    const auto active = property32(x, x.root(), "_NET_ACTIVE_WINDOW", XA_WINDOW);
    return active.empty() ? 0 : active.front();
}

bool isViewable(const XConnection& x, Window window) {
    XWindowAttributes attributes{};
    const bool exists = XGetWindowAttributes(x.display(), window, &attributes) != 0;
    x.discardErrors();
    return exists && attributes.map_state == IsViewable;
}

bool isOurs(const XConnection& x, Window window, std::span<const WindowId> ours) {
    for (; window != 0; window = parentOf(x, window)) {
        if (ours.empty() ? hasOwnPid(x, window) : std::ranges::find(ours, window) != ours.end()) return true;
    }
    x.discardErrors();
    return false;
}

bool isTerminal(const XConnection& x, Window window) {
    for (; window != 0; window = parentOf(x, window)) {
        XClassHint hint{};
        if (!XGetClassHint(x.display(), window, &hint)) continue;
        XPointer<char> freeName(hint.res_name);
        XPointer<char> freeClass(hint.res_class);
        x.discardErrors();
        return (hint.res_name && namesTerminal(hint.res_name)) ||
               (hint.res_class && namesTerminal(hint.res_class));
    }
    x.discardErrors();
    return false;
}

std::vector<Window> ownTopLevels(const XConnection& x, std::span<const WindowId> ours) {
    if (!ours.empty()) return {ours.begin(), ours.end()};
    auto clients = property32(x, x.root(), "_NET_CLIENT_LIST_STACKING", XA_WINDOW);
    std::ranges::reverse(clients);
    if (clients.empty()) clients = property32(x, x.root(), "_NET_CLIENT_LIST", XA_WINDOW);
    std::erase_if(clients, [&](Window window) { return !hasOwnPid(x, window); });
    x.discardErrors();
    return clients;
}

void requestActivation(const XConnection& x, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = x.atom("_NET_ACTIVE_WINDOW");
    event.xclient.format = 32;
    event.xclient.data.l[0] = 2; // source: a direct user action, which focus-stealing prevention lets through
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(x.display(), x.root(), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
}

} // namespace x11
