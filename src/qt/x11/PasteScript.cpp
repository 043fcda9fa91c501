#include "X11Scripts.h"
#include "XWindows.h"

#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <memory>
#include <thread>

namespace x11 {

namespace {

struct ModifierMapFree {
    void operator()(XModifierKeymap* map) const { XFreeModifiermap(map); }
};

bool modifierHeld(const XConnection& x) {
    const std::unique_ptr<XModifierKeymap, ModifierMapFree> map(XGetModifierMapping(x.display()));
    if (!map) return false;
    char keys[32] = {};
    XQueryKeymap(x.display(), keys);
    for (int i = 0; i < 8 * map->max_keypermod; ++i) {
        const KeyCode code = map->modifiermap[i];
        if (code != 0 && (keys[code / 8] & (1 << (code % 8)))) return true;
    }
    return false;
}

// A modifier still down would turn the paste key into another shortcut.
bool waitForModifiersReleased(const XConnection& x, std::chrono::milliseconds wait) {
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (modifierHeld(x)) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

} // namespace

bool pasteClipboard(std::span<const WindowId> ours, const std::function<bool(WindowId)>& lendPrimary,
                    std::chrono::milliseconds modifierWait) {
    const XConnection x("paste");
    if (!x) return false;
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(x.display(), &eventBase, &errorBase, &major, &minor)) {
        x.log("the X server has no XTEST extension");
        return false;
    }
    if (!waitForModifiersReleased(x, modifierWait)) {
        x.log("a modifier key is still held; nothing pasted");
        return false;
    }
    Window focus = 0;
    int revertTo = 0;
    XGetInputFocus(x.display(), &focus, &revertTo);
    // With PointerRoot the keys would go to the window under the pointer, which is ours.
    if (focus == None || focus == PointerRoot) {
        x.log("no window has the keyboard focus; nothing pasted");
        return false;
    }
    if (isOurs(x, focus, ours)) {
        x.log("the keyboard focus is in this program; nothing pasted");
        return false;
    }
    // A terminal takes Ctrl+V as a control character; it pastes PRIMARY on Shift+Insert.
    const bool terminal = isTerminal(x, focus);
    const KeyCode modifier = XKeysymToKeycode(x.display(), terminal ? XK_Shift_L : XK_Control_L);
    const KeyCode key = XKeysymToKeycode(x.display(), terminal ? XK_Insert : XK_v);
    if (modifier == 0 || key == 0) {
        x.log(terminal ? "the keyboard map has no Shift_L or no Insert key"
                       : "the keyboard map has no Control_L or no v key");
        return false;
    }
    if (terminal && lendPrimary && !lendPrimary(focus)) {
        x.log("PRIMARY could not be given the text; nothing pasted");
        return false;
    }
    XTestFakeKeyEvent(x.display(), modifier, True, CurrentTime);
    XTestFakeKeyEvent(x.display(), key, True, CurrentTime);
    XTestFakeKeyEvent(x.display(), key, False, CurrentTime);
    XTestFakeKeyEvent(x.display(), modifier, False, CurrentTime);
    // The wait for the server also means that the modifier is up again when we return: the palette's
    // Shift watchers, which read the live keys on this thread later, never see the Shift sent here.
    return !x.syncFailed();
}

} // namespace x11
