#include "Properties.h"
#include "X11Scripts.h"
#include "XWindows.h"

namespace x11 {

bool bringToFront(const Connection& x, PreviousFront& previous, std::span<const WindowId> ours) {
    const ErrorTrap trap(x, "bring to front");
    if (!windowManagerActivates(x)) {
        trap.log("no EWMH window manager activates windows here");
        return false;
    }
    if (const Window active = activeWindow(x); !isOurs(x, active, ours)) previous.window = active;
    for (const Window window : ownTopLevels(x, ours)) {
        if (!isViewable(x, window)) continue;
        requestActivation(x, window);
        return !trap.syncFailed();
    }
    // Normal at start-up: the program asks for the front before its palette is shown.
    return false;
}

bool handFrontBack(const Connection& x, const PreviousFront& previous, std::span<const WindowId> ours) {
    if (previous.window == 0) return false;
    const ErrorTrap trap(x, "hide");
    if (!windowManagerActivates(x)) {
        trap.log("no EWMH window manager activates windows here");
        return false;
    }
    // Another application already has the front: taking it away would be a surprise.
    if (const Window active = activeWindow(x); active != 0 && !isOurs(x, active, ours)) return false;
    if (!isViewable(x, previous.window) || isOurs(x, previous.window, ours)) return false;
    requestActivation(x, previous.window);
    return !trap.syncFailed();
}

} // namespace x11
