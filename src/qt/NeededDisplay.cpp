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
    int screen = 0;
    xcb_connection_t* connection = xcb_connect(display, &screen);
    // A screen that the server lacks (":0.1" on a server of one) is no display either.
    const bool opens = xcb_connection_has_error(connection) == 0 &&
                       screen < xcb_setup_roots_length(xcb_get_setup(connection));
    xcb_disconnect(connection);
    if (!opens) std::fprintf(stderr, "%s %s\n", words.cannotBeOpened.c_str(), display);
    return opens;
}
