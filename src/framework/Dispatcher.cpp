/*
 * Turns each raw pointer, drag and key event into calls on a window and its controls, using the
 * window's PointerState as the memory between events. That state holds the hovered control, what
 * has captured the press and the drag target with its answer. Each entry point keeps an
 * EventLoop::Busy alive while it runs, so timers wait until it returns. A press can hold a capture
 * that lasts until a release, a move with the button up, another press or pointerTaken ends it.
 * The window, not a control, answers MouseDown last.
 */
#include "Dispatcher.h"

#include "CheckBox.h"
#include "EventLoop.h"
#include "Platform.h"
#include "PushButton.h"
#include "TextArea.h"
#include "Window.h"

namespace {
// Passed as the action to every DragEnter and DropObject call.
constexpr int dragActionCopy = 1;

using Capture = PointerState::Capture;

// Fires nothing unless the target changed; the old control's MouseExit runs before the new one's
// MouseEnter.
void updateHover(Window& window, int x, int y) {
    PointerState& state = window.pointer();
    Control* target = Dispatcher::targetAt(window, x, y);
    if (target == state.hovered) return;
    Control* previous = state.hovered;
    state.hovered = target;
    if (previous != nullptr && previous->shown() && previous->MouseExit) previous->MouseExit();
    if (target != nullptr && target->MouseEnter) target->MouseEnter();
}

// The press in hand ends without its release: the window that followed it puts itself back at rest, and a
// held button is not pushed.
void endWithoutRelease(Window& window) {
    // The state is cleared before MouseCancel runs, so a handler that looks at the pointer state
    // already finds it at rest.
    PointerState& state = window.pointer();
    const Capture capture = state.capture;
    state.capture = Capture::None;
    state.captured = nullptr;
    if (capture == Capture::Window) window.Event_MouseCancel();
}

// The first match in the window's control list wins, so with two default buttons the earlier one
// is pushed.
template <class C>
C* find(Window& window, bool (*wanted)(const C&)) {
    for (auto& c : window.controls())
        if (auto* typed = dynamic_cast<C*>(c.get()); typed && typed->shown() && typed->Enabled && wanted(*typed))
            return typed;
    return nullptr;
}
} // namespace

// Walks the list from its end because later controls lie on top: where a label sits over a plate
// and both take the pointer, the label wins.
Control* Dispatcher::targetAt(Window& window, int x, int y) {
    if (x < 0 || y < 0 || x >= window.Width || y >= window.Height) return nullptr;
    const auto& controls = window.controls();
    for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
        Control& c = **it;
        if (c.isVisual() && c.shown() && c.takesPointer() && c.bounds().contains(x, y)) return &c;
    }
    return nullptr;
}

void Dispatcher::pointerMoved(Window& window, int x, int y, bool buttonHeld) {
    EventLoop::Busy handling;
    PointerState& state = window.pointer();
    // Hover is updated after this, so a press that lost its release still lets enter and exit
    // follow the pointer.
    if (!buttonHeld) endWithoutRelease(window);
    updateHover(window, x, y);
    if (state.capture == Capture::Window) {
        window.Event_MouseDrag(x, y);
    } else if (state.capture == Capture::None && state.hovered && state.hovered->MouseMove) {
        Control& c = *state.hovered;
        // Coordinates become local to the control: a move at (50, 30) over a control at Left 40,
        // Top 20 arrives as (10, 10).
        c.MouseMove(x - c.Left, y - c.Top);
    }
}

void Dispatcher::pointerLeft(Window& window) {
    EventLoop::Busy handling;
    PointerState& state = window.pointer();
    // While a press is held, the hovered control keeps the pointer even after it leaves the
    // window.
    if (state.capture != Capture::None) return;
    Control* previous = state.hovered;
    state.hovered = nullptr;
    if (previous && previous->shown() && previous->MouseExit) previous->MouseExit();
}

Dispatcher::Press Dispatcher::pressed(Window& window, int x, int y) {
    EventLoop::Busy handling;
    PointerState& state = window.pointer();
    // Also clears any capture left by an earlier press, so a window MouseDown that returns false
    // leaves capture at None.
    endWithoutRelease(window); // a press before the last one's release: that release went elsewhere
    updateHover(window, x, y);
    Control* target = state.hovered;
    bool toField = false;
    if (target && target->Enabled) {
        // Push buttons and check boxes keep every enabled press without being asked, so their
        // MouseDown never runs here.
        if (dynamic_cast<PushButton*>(target) || dynamic_cast<CheckBox*>(target)) {
            state.capture = Capture::Control;
            state.captured = target;
            return Press::Kept;
        }
        if (target->MouseDown && target->MouseDown(x - target->Left, y - target->Top)) {
            state.capture = Capture::Control;
            state.captured = target;
            return Press::Kept;
        }
        // Only an enabled text area whose MouseDown did not keep the press yields ToField.
        toField = dynamic_cast<TextArea*>(target) != nullptr;
    }
    if (window.Event_MouseDown(x, y)) state.capture = Capture::Window;
    return toField ? Press::ToField : Press::ToWindow;
}

void Dispatcher::released(Window& window, int x, int y) {
    EventLoop::Busy handling;
    PointerState& state = window.pointer();
    // State is read and cleared before any action runs, so a push that opens a dialog or starts a
    // press sees no stale capture.
    Capture capture = state.capture;
    Control* captured = state.captured;
    state.capture = Capture::None;
    state.captured = nullptr;
    if (capture == Capture::Window) {
        window.Event_MouseUp(x, y);
    } else if (capture == Capture::Control && captured->shown() && captured->Enabled &&
               captured->bounds().contains(x, y)) {
        // The release counts only when it lands inside the captured control's bounds; a press
        // dragged off and released elsewhere does nothing.
        if (auto* button = dynamic_cast<PushButton*>(captured)) button->push();
        if (auto* box = dynamic_cast<CheckBox*>(captured)) box->toggle();
    }
    updateHover(window, x, y);
}

void Dispatcher::pointerTaken(Window& window) {
    EventLoop::Busy handling;
    endWithoutRelease(window);
}

Dispatcher::Press Dispatcher::doubleClicked(Window& window, int x, int y) {
    Press press = pressed(window, x, y);
    EventLoop::Busy handling;
    Control* target = targetAt(window, x, y);
    if (target && target->Enabled && target->DoubleClick) target->DoubleClick(x - target->Left, y - target->Top);
    return press;
}

bool Dispatcher::wheel(Window& window, int x, int y, int deltaX, int deltaY) {
    EventLoop::Busy handling;
    Control* target = targetAt(window, x, y);
    // False tells the caller that no control took the wheel.
    if (!target || !target->Enabled || !target->MouseWheel) return false;
    return target->MouseWheel(x - target->Left, y - target->Top, deltaX, deltaY);
}

bool Dispatcher::dragMoved(Window& window, int x, int y, DragItem& item) {
    EventLoop::Busy handling;
    PointerState& state = window.pointer();
    Control* target = targetAt(window, x, y);
    if (target != nullptr && !target->acceptsTextDrop()) target = nullptr;
    if (target != state.dragTarget) {
        state.dragTarget = target;
        // DragEnter is asked only when the target changes; later moves over the same target reuse
        // the cached answer, and a target with no DragEnter takes the drop.
        state.dragAccepted = target != nullptr && !(target->DragEnter && target->DragEnter(item, dragActionCopy));
    }
    return state.dragAccepted;
}

void Dispatcher::dragLeft(Window& window) {
    window.pointer().dragTarget = nullptr;
    window.pointer().dragAccepted = false;
}

bool Dispatcher::dropped(Window& window, int x, int y, DragItem& item) {
    // Runs the move rules first, so a drop with no preceding move still finds its target; the
    // target is read before dragLeft clears it.
    bool accepted = dragMoved(window, x, y, item);
    Control* target = window.pointer().dragTarget;
    dragLeft(window);
    if (!accepted) return false;
    EventLoop::Busy handling;
    if (target->DropObject) target->DropObject(item, dragActionCopy);
    return true;
}

bool Dispatcher::keyPressed(Window& window, const std::string& key) {
    EventLoop::Busy handling;
    if (key == "\r" || key == "\x03") {
        if (auto* button = find<PushButton>(window, [](const PushButton& b) { return b.Default.get(); })) {
            button->push();
            return true;
        }
    } else if (key == "\x1b") {
        if (auto* button = find<PushButton>(window, [](const PushButton& b) { return b.Cancel.get(); })) {
            button->push();
            return true;
        }
    }
    // Reached also when no default or cancel button is shown and enabled.
    return window.Event_KeyDown(key);
}
