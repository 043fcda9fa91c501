#include "Events.h"

#include <X11/extensions/XInput2.h>

namespace x11 {

Event decode(const Connection& x, const void* xcbEvent) {
    const auto* event = static_cast<const xcb_generic_event_t*>(xcbEvent);
    switch (event->response_type & 0x7F) {
    case XCB_PROPERTY_NOTIFY: {
        const auto* change = static_cast<const xcb_property_notify_event_t*>(xcbEvent);
        return PropertyChanged{change->window, change->atom};
    }
    case XCB_SELECTION_REQUEST: {
        const auto* request = static_cast<const xcb_selection_request_event_t*>(xcbEvent);
        return SelectionRequested{request->requestor, request->selection, request->target};
    }
    case XCB_GE_GENERIC: {
        const auto* generic = static_cast<const xcb_ge_generic_event_t*>(xcbEvent);
        if (x.inputOpcode() != 0 && generic->extension == x.inputOpcode() &&
            generic->event_type == XI_RawButtonPress)
            return ButtonPressed{};
        return {};
    }
    default:
        return {};
    }
}

void watchRootProperties(const Connection& x) {
    XWindowAttributes attributes{};
    XGetWindowAttributes(x.display(), x.root(), &attributes);
    XSelectInput(x.display(), x.root(), attributes.your_event_mask | PropertyChangeMask);
    x.flush();
}

void watchButtonPresses(const Connection& x) {
    if (x.inputOpcode() == 0) return;
    unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
    XISetMask(bits, XI_RawButtonPress);
    XIEventMask mask{XIAllMasterDevices, sizeof bits, bits};
    XISelectEvents(x.display(), x.root(), &mask, 1);
    x.flush();
}

} // namespace x11
