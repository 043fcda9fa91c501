#pragma once
#include "Connection.h"

#include <variant>

// The X events this program listens to, as Qt hands them to native event filters ("xcb_generic_event_t").
// Nothing else parses an X event.
namespace x11 {

// A property of a window changed (or was deleted).
struct PropertyChanged {
    Window window = 0;
    Atom property = None;
};
// A pointer button went down, wherever it landed.
struct ButtonPressed {};
// A client asks a selection's owner for its contents in a format (`target`).
struct SelectionRequested {
    Window requestor = 0;
    Atom selection = None;
    Atom target = None;
};
using Event = std::variant<std::monostate, PropertyChanged, ButtonPressed, SelectionRequested>;

Event decode(const Connection& x, const void* xcbEvent);

// Adds the root window's property changes to what the server sends this connection.
void watchRootProperties(const Connection& x);
// Asks the server for every press of a pointer button, raw: it reaches every client that asks on the
// root window, whichever window takes the press. Nothing without the X Input extension.
void watchButtonPresses(const Connection& x);

} // namespace x11
