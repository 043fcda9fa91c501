// Another application for the paste tests: a plain X11 window that answers Ctrl+V as an editor does, by
// asking the clipboard's owner for UTF-8 text. Into the folder given as its argument it appends what it
// received to "pasted", and "in" or "out" to "focus" at every change of its keyboard focus.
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

std::string takeProperty(Display* display, Window window, Atom property) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    std::string text;
    if (XGetWindowProperty(display, window, property, 0, 1 << 20, True, AnyPropertyType, &type, &format,
                           &count, &remaining, &data) == Success &&
        data != nullptr && format == 8)
        text.assign(reinterpret_cast<const char*>(data), count);
    if (data != nullptr) XFree(data);
    return text;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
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
                append(folder + "/pasted", takeProperty(display, window, event.xselection.property));
            break;
        case FocusIn:
        case FocusOut:
            // Only real moves of the focus; grabs and moves within the window do not count.
            if (event.xfocus.mode == NotifyNormal && event.xfocus.detail != NotifyInferior)
                append(folder + "/focus", event.type == FocusIn ? "in\n" : "out\n");
            break;
        }
    }
}
