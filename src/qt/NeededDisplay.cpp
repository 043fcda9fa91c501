#include "NeededDisplay.h"

#include <cstdio>
#include <cstdlib>
#include <xcb/xcb.h>

bool xDisplayOpens(const NoDisplayWords& words) {
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0') {
        std::fprintf(stderr, "%s\n", words.unset.c_str());
        return false;
    }
    xcb_connection_t* connection = xcb_connect(display, nullptr);
    const bool opens = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    if (!opens) std::fprintf(stderr, "%s %s\n", words.cannotBeOpened.c_str(), display);
    return opens;
}
