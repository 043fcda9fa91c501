#include "Input.h"

namespace x11 {

namespace {

struct ModifierMapFree {
    void operator()(XModifierKeymap* map) const { XFreeModifiermap(map); }
};

} // namespace

Window focusWindow(const Connection& x) {
    Window focus = 0;
    int revertTo = 0;
    XGetInputFocus(x.display(), &focus, &revertTo);
    return focus == None || focus == PointerRoot ? 0 : focus;
}

std::optional<Pointer> queryPointer(const Connection& x) {
    Window root = 0, child = 0;
    int rootX = 0, rootY = 0, windowX = 0, windowY = 0;
    unsigned int mask = 0;
    if (!XQueryPointer(x.display(), x.root(), &root, &child, &rootX, &rootY, &windowX, &windowY, &mask))
        return std::nullopt;
    return Pointer{rootX,
                   rootY,
                   (mask & ShiftMask) != 0,
                   (mask & Mod1Mask) != 0,
                   (mask & ControlMask) != 0,
                   (mask & Button1Mask) != 0};
}

bool modifierHeld(const Connection& x) {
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

} // namespace x11
