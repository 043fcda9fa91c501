/*
 * Drives the program without a screen. The constructor installs platform_, and each simulated
 * input is sent through Dispatcher or the current Application and is followed by an EventLoop
 * turn, so work it queued runs before the test checks. platform_ carries the shared fake clock,
 * pointer, button and held-key state. press records the window that release must answer, and
 * dialog and colour answers are queued as scripts the platform consumes.
 */
#include "Harness.h"

#include "framework/Application.h"
#include "framework/Dispatcher.h"
#include "framework/EventLoop.h"
#include "framework/Runtime.h"
#include "framework/WindowRegistry.h"

Harness::Harness() { installPlatform(&platform_); }

// The runtime is torn down while the platform is still installed; only then is the platform
// removed.
Harness::~Harness() {
    Runtime::instance().tearDown();
    installPlatform(nullptr);
}

void Harness::turn() { EventLoop::instance().turn(); }

// Advances the fake clock by ms, running each timer that falls due in that span at its own due
// time. For example, with now = 100, wait(50) and a timer due at 120, the clock is set to 120 and
// turned, then set to 150 and turned again.
void Harness::wait(int ms) {
    const std::int64_t end = platform_.now + ms;
    if (EventLoop::instance().busy()) {
        // Time passing inside a handler or a modal question: nothing may run before it returns.
        platform_.now = end;
        return;
    }
    turn();
    // nextDue is read again after each turn, so timers scheduled by a turn within the span also
    // run. A negative value means no timer is due.
    for (std::int64_t due = EventLoop::instance().nextDue(); due >= 0 && due <= end;
         due = EventLoop::instance().nextDue()) {
        // max keeps the clock from moving back when a due time has already passed.
        platform_.now = std::max(platform_.now, due);
        turn();
    }
    platform_.now = end;
    turn();
}

Point Harness::centre(const Control& control) {
    return {control.Left + control.Width / 2, control.Top + control.Height / 2};
}

void Harness::moveTo(Window& window, int x, int y) {
    platform_.pointer = {window.Left + x, window.Top + y};
    Dispatcher::pointerMoved(window, x, y, platform_.buttonDown);
    turn();
}

void Harness::moveOnto(Control& control) {
    Point p = centre(control);
    moveTo(control.window(), p.x, p.y);
}

void Harness::press(Window& window, int x, int y) {
    platform_.pointer = {window.Left + x, window.Top + y};
    platform_.buttonDown = true;
    pressedIn_ = &window;
    Dispatcher::pressed(window, x, y);
    turn();
}

void Harness::pressOn(Control& control) {
    Point p = centre(control);
    press(control.window(), p.x, p.y);
}

void Harness::release() {
    platform_.buttonDown = false;
    Window* window = std::exchange(pressedIn_, nullptr);
    // The release is delivered only if the pressed window is still the one registered under its
    // class name. A window closed or replaced since the press gets none.
    if (window != nullptr && WindowRegistry::find(window->className()) == window)
        Dispatcher::released(*window, platform_.pointer.x - window->Left, platform_.pointer.y - window->Top);
    turn();
}

// Clears the button and the pressed window without dispatching anything.
void Harness::releaseUnseen() {
    platform_.buttonDown = false;
    pressedIn_ = nullptr;
}

void Harness::pointerTaken(Window& window) {
    Dispatcher::pointerTaken(window);
    turn();
}

void Harness::click(Window& window, int x, int y) {
    press(window, x, y);
    release();
}

void Harness::clickOn(Control& control) {
    pressOn(control);
    release();
}

// A full click, then a second press sent as doubleClicked instead of pressed, then its release.
void Harness::doubleClick(Window& window, int x, int y) {
    click(window, x, y);
    platform_.pointer = {window.Left + x, window.Top + y};
    platform_.buttonDown = true;
    pressedIn_ = &window;
    Dispatcher::doubleClicked(window, x, y);
    turn();
    release();
}

bool Harness::wheel(Window& window, int x, int y, int deltaY) {
    bool taken = Dispatcher::wheel(window, x, y, 0, deltaY);
    turn();
    return taken;
}

void Harness::leave(Window& window) {
    // Puts the pointer far outside any window.
    platform_.pointer = {-10000, -10000};
    Dispatcher::pointerLeft(window);
    turn();
}

bool Harness::dragOver(Window& window, int x, int y, std::optional<std::string> text) {
    DragItem item(std::move(text));
    bool taken = Dispatcher::dragMoved(window, x, y, item);
    turn();
    return taken;
}

bool Harness::dropText(Window& window, int x, int y, std::optional<std::string> text) {
    DragItem item(std::move(text));
    // The target sees the drag move over it before the drop, as with a real drag.
    Dispatcher::dragMoved(window, x, y, item);
    bool taken = Dispatcher::dropped(window, x, y, item);
    turn();
    return taken;
}

void Harness::hold(KeyState keys) { platform_.heldKeys = keys; }

bool Harness::type(Window& window, const std::string& key) {
    bool consumed = Dispatcher::keyPressed(window, key);
    turn();
    return consumed;
}

bool Harness::closeBox(Window& window) {
    bool closed;
    {
        // The loop counts as busy during Close, so a wait made inside it only moves the clock. The
        // turn follows once the scope ends.
        EventLoop::Busy handling;
        closed = window.Close();
    }
    turn();
    return closed;
}

void Harness::resize(Window& window, int width, int height) {
    {
        EventLoop::Busy handling;
        window.userResized(width, height);
    }
    turn();
}

void Harness::activateApp() {
    if (Application::current()) Application::current()->activated();
    turn();
}

void Harness::deactivateApp() {
    if (Application::current()) Application::current()->deactivated();
    turn();
}

void Harness::appleEvent(const std::string& eventClass, const std::string& eventID) {
    if (Application::current()) Application::current()->appleEvent(eventClass, eventID);
    turn();
}

void Harness::sessionEnds() {
    if (Application::current()) Application::current()->sessionEnds();
    turn();
}

void Harness::answer(DialogAnswer answer) {
    // Queues a script that gives this answer whatever the dialog asks.
    platform_.dialogAnswers.push_back([answer](const DialogRequest&) { return answer; });
}

void Harness::answer(HeadlessPlatform::DialogScript script) { platform_.dialogAnswers.push_back(std::move(script)); }

void Harness::pickColor(std::optional<Color> color) {
    platform_.colorAnswers.push_back([color](const HeadlessPlatform::ColorRequest&) { return color; });
}
