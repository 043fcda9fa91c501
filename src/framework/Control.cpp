/*
 * Each change of a watched geometry, visibility or help property calls changed, which hands the
 * control to its window. Focus requests also go through the window.
 */
#include "Control.h"

#include "Window.h"

Control::Control(Window& window, std::string name) : window_(window), name_(std::move(name)) {
    watch(Left, Top, Width, Height, Visible, Enabled, HelpTag);
}

bool Control::takesPointer() const {
    return MouseDown || MouseEnter || MouseExit || MouseMove || DoubleClick || MouseWheel || DragEnter ||
           DropObject || acceptsTextDrop_;
}

bool Control::shown() const {
    for (const Control* c = this; c != nullptr; c = c->Parent)
        if (!c->Visible) return false;
    return true;
}

void Control::changed() { window_.controlChanged(*this); }

void Control::SetFocus() { window_.focus(*this); }
