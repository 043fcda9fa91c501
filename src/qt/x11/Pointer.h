#pragma once

namespace x11 {

// The pointer and the modifier keys and button as the server knows them, whichever application is
// active. Free of X11 headers, so that Qt code can include it.
struct Pointer {
    int x = 0; // screen coordinates
    int y = 0;
    bool shift = false;
    bool alt = false;
    bool control = false;
    bool button = false; // the main button
};

} // namespace x11
