#include "XSession.h"

#include "qt/x11/PrivateXServer.h"
#include "qt/x11/XTestDesktop.h"

#include <X11/extensions/XTest.h>

#include <cstdlib>
#include <memory>

namespace xsession {
namespace {
std::unique_ptr<x11test::PrivateXServer> server;
Display* display = nullptr;
std::unique_ptr<x11test::Desktop> desktop;

void done() {
    XSync(display, False);
}
} // namespace

std::string start() {
    server = std::make_unique<x11test::PrivateXServer>(x11test::PrivateXServer::WindowManager::Openbox);
    if (server->name().empty()) return "cannot start Xvfb with openbox";
    const std::string problem = join(server->name());
    if (!problem.empty()) return problem;
    if (!desktop->waitForWindowManager()) return "openbox does not manage windows";
    return {};
}

std::string join(const std::string& name) {
    setenv("DISPLAY", name.c_str(), 1);
    display = XOpenDisplay(name.c_str());
    if (!display) return "cannot open " + name;
    desktop = std::make_unique<x11test::Desktop>(display);
    return {};
}

void stop() {
    desktop.reset();
    if (display) XCloseDisplay(display);
    display = nullptr;
    server.reset();
}

void movePointer(int x, int y) {
    XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
    done();
}

void setButton(bool down) {
    XTestFakeButtonEvent(display, 1, down, CurrentTime);
    done();
}

void setKey(const char* name, bool down) {
    XTestFakeKeyEvent(display, XKeysymToKeycode(display, XStringToKeysym(name)), down, CurrentTime);
    done();
}

unsigned long openOtherApplication() {
    const ::Window window = desktop->open("other application", std::nullopt);
    return desktop->activate(window) ? window : 0;
}

bool pasteTypedInto(unsigned long window) {
    const KeyCode v = XKeysymToKeycode(display, XK_v);
    const auto keys = desktop->keysTyped(window, std::chrono::seconds(1));
    return std::any_of(keys.begin(), keys.end(), [&](const XKeyEvent& key) {
        return key.type == KeyPress && key.keycode == v && (key.state & ControlMask);
    });
}

unsigned long activeWindow() {
    return desktop->active();
}

void resizeWindow(unsigned long window, int width, int height) {
    XResizeWindow(display, window, width, height);
    done();
}

} // namespace xsession
