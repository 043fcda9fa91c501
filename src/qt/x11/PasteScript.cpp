#include "Input.h"
#include "X11Scripts.h"
#include "XWindows.h"

#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <thread>

namespace x11 {

namespace {

// A modifier still down would turn the paste key into another shortcut.
bool waitForModifiersReleased(const Connection& x, std::chrono::milliseconds wait) {
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (modifierHeld(x)) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

} // namespace

bool pasteClipboard(const Connection& x, std::span<const WindowId> ours,
                    const std::function<bool(WindowId)>& lendPrimary,
                    std::chrono::milliseconds modifierWait) {
    const ErrorTrap trap(x, "paste");
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(x.display(), &eventBase, &errorBase, &major, &minor)) {
        trap.log("the X server has no XTEST extension");
        return false;
    }
    if (!waitForModifiersReleased(x, modifierWait)) {
        trap.log("a modifier key is still held; nothing pasted");
        return false;
    }
    // With PointerRoot the keys would go to the window under the pointer, which is ours.
    const Window focus = focusWindow(x);
    if (focus == 0) {
        trap.log("no window has the keyboard focus; nothing pasted");
        return false;
    }
    if (isOurs(x, focus, ours)) {
        trap.log("the keyboard focus is in this program; nothing pasted");
        return false;
    }
    // A terminal takes Ctrl+V as a control character; it pastes PRIMARY on Shift+Insert.
    const bool terminal = isTerminal(x, focus);
    const KeyCode modifier = XKeysymToKeycode(x.display(), terminal ? XK_Shift_L : XK_Control_L);
    const KeyCode key = XKeysymToKeycode(x.display(), terminal ? XK_Insert : XK_v);
    if (modifier == 0 || key == 0) {
        trap.log(terminal ? "the keyboard map has no Shift_L or no Insert key"
                          : "the keyboard map has no Control_L or no v key");
        return false;
    }
    if (terminal && lendPrimary && !lendPrimary(focus)) {
        trap.log("PRIMARY could not be given the text; nothing pasted");
        return false;
    }
    XTestFakeKeyEvent(x.display(), modifier, True, CurrentTime);
    XTestFakeKeyEvent(x.display(), key, True, CurrentTime);
    XTestFakeKeyEvent(x.display(), key, False, CurrentTime);
    XTestFakeKeyEvent(x.display(), modifier, False, CurrentTime);
    // The wait for the server also means that the modifier is up again when we return: the palette's
    // Shift watchers, which read the live keys on this thread later, never see the Shift sent here.
    return !trap.syncFailed();
}

} // namespace x11
