// Another application for the paste tests: a plain X11 window that answers Ctrl+V as an editor does, by
// asking the clipboard's owner for UTF-8 text. Into the folder given as its argument it appends what it
// received to "pasted", and "in" or "out" to "focus" at every change of its keyboard focus. A second
// argument is a text the user has selected in it: it owns PRIMARY with it until another client takes it
// or asks for DELETE, which drops it as a selection tool does.
//
// With "--asks" and a list of formats after the folder, it is a terminal instead (WM_CLASS "kitty"): on
// Shift+Insert it asks PRIMARY for those formats one after the other, as terminals try one format after
// another, and writes each answer to "answer-N" (N from 1): the text, or for TARGETS the names of the
// formats listed, one a line; an empty file when the owner refused. Every file it writes appears whole: the
// tests read them while it runs.
#include "TextProperty.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Written beside the file, then renamed onto it: a reader finds the old bytes or the new ones, never a part.
void append(const std::string& file, const std::string& bytes) {
    std::string whole;
    if (std::ifstream in(file, std::ios::binary); in)
        whole.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    whole += bytes;
    const std::string beside = file + ".part";
    std::ofstream(beside, std::ios::binary) << whole;
    std::rename(beside.c_str(), file.c_str());
}

// The names of the atoms in a window's format-32 property, one a line.
std::string TakeAtomNames(Display* display, Window window, Atom property) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    std::string names;
    if (XGetWindowProperty(display, window, property, 0, 1024, True, XA_ATOM, &type, &format, &count,
                           &remaining, &data) == Success &&
        data != nullptr && format == 32) {
        for (unsigned long i = 0; i < count; ++i) {
            char* name = XGetAtomName(display, reinterpret_cast<const Atom*>(data)[i]);
            if (name != nullptr) names += std::string(name) + "\n";
            XFree(name);
        }
    }
    if (data != nullptr) XFree(data);
    return names;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    const std::string folder = argv[1];
    const bool terminal = argc > 2 && std::string(argv[2]) == "--asks";
    if (!terminal && argc > 3) return 2;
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
    if (terminal) {
        XClassHint names{const_cast<char*>("kitty"), const_cast<char*>("kitty")};
        XSetClassHint(display, window, &names);
    }
    XSelectInput(display, window, KeyPressMask | FocusChangeMask);
    XMapWindow(display, window);

    const Atom clipboard = XInternAtom(display, "CLIPBOARD", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    const Atom received = XInternAtom(display, "QB_PASTED", False);
    const Atom targets = XInternAtom(display, "TARGETS", False);
    const Atom remove = XInternAtom(display, "DELETE", False);
    std::vector<Atom> asked;
    for (int i = 3; terminal && i < argc; ++i)
        asked.push_back(XInternAtom(display, argv[i], False));
    std::size_t answers = 0;
    Time pasteTime = CurrentTime;
    std::string selected = !terminal && argc == 3 ? argv[2] : "";
    if (!terminal && argc == 3) XSetSelectionOwner(display, XA_PRIMARY, window, CurrentTime);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        switch (event.type) {
        case KeyPress:
            if (terminal && (event.xkey.state & ShiftMask) && XLookupKeysym(&event.xkey, 0) == XK_Insert &&
                !asked.empty()) {
                answers = 0;
                pasteTime = event.xkey.time;
                XConvertSelection(display, XA_PRIMARY, asked.front(), received, window, pasteTime);
            } else if (!terminal && (event.xkey.state & ControlMask) &&
                       XLookupKeysym(&event.xkey, 0) == XK_v) {
                XConvertSelection(display, clipboard, utf8, received, window, event.xkey.time);
            }
            break;
        case SelectionNotify:
            if (terminal) {
                const bool given = event.xselection.property != None;
                const std::string answer = !given ? ""
                                           : event.xselection.target == targets
                                               ? TakeAtomNames(display, window, event.xselection.property)
                                               : TakeTextProperty(display, window, event.xselection.property);
                append(folder + "/answer-" + std::to_string(++answers), answer);
                if (answers < asked.size())
                    XConvertSelection(display, XA_PRIMARY, asked[answers], received, window, pasteTime);
            } else if (event.xselection.property != None) {
                append(folder + "/pasted", TakeTextProperty(display, window, event.xselection.property));
            }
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
