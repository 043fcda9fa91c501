// Another application for the paste tests: a plain X11 window that answers Ctrl+V as an editor does, by
// asking the clipboard's owner for UTF-8 text. Into the folder given as its argument it appends what it
// received to "pasted", and "in" or "out" to "focus" at every change of its keyboard focus. A second
// argument is a text the user has selected in it: it owns PRIMARY with it until another client takes it
// or asks for DELETE, which drops it as a selection tool does.
#include "TextProperty.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <fstream>
#include <string>
#include <unistd.h>

namespace {

void append(const std::string& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::app) << bytes;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) return 2;
    const std::string folder = argv[1];
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return 1;

    const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 300, 200, 240, 120, 0, 0,
                                              WhitePixel(display, DefaultScreen(display)));
    XStoreName(display, window, "paste target");
    const long pid = getpid();
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_PID", False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(&pid), 1);
    XWMHints hints{};
    hints.flags = InputHint;
    hints.input = True;
    XSetWMHints(display, window, &hints);
    XSelectInput(display, window, KeyPressMask | FocusChangeMask);
    XMapWindow(display, window);

    const Atom clipboard = XInternAtom(display, "CLIPBOARD", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    const Atom received = XInternAtom(display, "QB_PASTED", False);
    const Atom targets = XInternAtom(display, "TARGETS", False);
    const Atom remove = XInternAtom(display, "DELETE", False);
    std::string selected = argc == 3 ? argv[2] : "";
    if (argc == 3) XSetSelectionOwner(display, XA_PRIMARY, window, CurrentTime);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        switch (event.type) {
        case KeyPress:
            if ((event.xkey.state & ControlMask) && XLookupKeysym(&event.xkey, 0) == XK_v)
                XConvertSelection(display, clipboard, utf8, received, window, event.xkey.time);
            break;
        case SelectionNotify:
            if (event.xselection.property != None)
                append(folder + "/pasted", TakeTextProperty(display, window, event.xselection.property));
            break;
        case SelectionRequest: {
            const XSelectionRequestEvent& request = event.xselectionrequest;
            XSelectionEvent answer{};
            answer.type = SelectionNotify;
            answer.requestor = request.requestor;
            answer.selection = request.selection;
            answer.target = request.target;
            answer.time = request.time;
            answer.property = request.property == None ? request.target : request.property;
            if (request.target == targets) {
                const Atom offered[] = {targets, remove, utf8};
                XChangeProperty(display, request.requestor, answer.property, XA_ATOM, 32, PropModeReplace,
                                reinterpret_cast<const unsigned char*>(offered), 3);
            } else if (request.target == utf8) {
                XChangeProperty(display, request.requestor, answer.property, utf8, 8, PropModeReplace,
                                reinterpret_cast<const unsigned char*>(selected.data()),
                                static_cast<int>(selected.size()));
            } else if (request.target == remove) {
                selected.clear();
                XSetSelectionOwner(display, XA_PRIMARY, None, CurrentTime);
                XChangeProperty(display, request.requestor, answer.property,
                                XInternAtom(display, "NULL", False), 8, PropModeReplace, nullptr, 0);
            } else {
                answer.property = None;
            }
            XSendEvent(display, request.requestor, False, 0, reinterpret_cast<XEvent*>(&answer));
            XFlush(display);
            break;
        }
        case FocusIn:
        case FocusOut:
            // Only real moves of the focus; grabs and moves within the window do not count.
            if (event.xfocus.mode == NotifyNormal && event.xfocus.detail != NotifyInferior)
                append(folder + "/focus", event.type == FocusIn ? "in\n" : "out\n");
            break;
        }
    }
}
