#include "Properties.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <memory>

namespace x11 {

std::vector<unsigned long> property32(const Connection& x, Window window, Atom property, Atom type) {
    Atom actualType = 0;
    int actualFormat = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(x.display(), window, property, 0, 4096, False, type, &actualType,
                                          &actualFormat, &count, &remaining, &data);
    const XMemory<unsigned char> freeData(data);
    if (status != Success || actualType != type || actualFormat != 32 || !data) return {};
    // Xlib hands format-32 items over as longs, whatever their width on the wire.
    const auto* items = reinterpret_cast<const unsigned long*>(data);
    return {items, items + count};
}

void setProperty32(const Connection& x, Window window, Atom property, Atom type,
                   std::span<const unsigned long> items) {
    XChangeProperty(x.display(), window, property, type, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(items.data()), static_cast<int>(items.size()));
}

Window activeWindow(const Connection& x) {
    const auto active = property32(x, x.root(), x.atoms().netActiveWindow, XA_WINDOW);
    return active.empty() ? 0 : active.front();
}

unsigned long processOf(const Connection& x, Window window) {
    const auto pid = property32(x, window, x.atoms().netWmPid, XA_CARDINAL);
    return pid.size() == 1 ? pid.front() : 0;
}

std::vector<Window> clientWindows(const Connection& x) {
    auto clients = property32(x, x.root(), x.atoms().netClientListStacking, XA_WINDOW);
    std::ranges::reverse(clients);
    if (clients.empty()) clients = property32(x, x.root(), x.atoms().netClientList, XA_WINDOW);
    return clients;
}

void putOnEveryDesktop(const Connection& x, Window window) {
    const unsigned long everyDesktop = 0xFFFFFFFF;
    setProperty32(x, window, x.atoms().netWmDesktop, XA_CARDINAL, {&everyDesktop, 1});
    const unsigned long sticky = x.atoms().netWmStateSticky;
    setProperty32(x, window, x.atoms().netWmState, XA_ATOM, {&sticky, 1});
}

WindowClass windowClass(const Connection& x, Window window) {
    XClassHint hint{};
    if (!XGetClassHint(x.display(), window, &hint)) return {};
    const XMemory<char> freeName(hint.res_name);
    const XMemory<char> freeClass(hint.res_class);
    return {hint.res_name ? hint.res_name : "", hint.res_class ? hint.res_class : "", true};
}

} // namespace x11
