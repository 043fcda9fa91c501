#pragma once
#include "DragItem.h"
#include "Geometry.h"
#include "Property.h"

#include <functional>
#include <string>

class Window;

// A control of a window. Controls are created once, in an order that is also their stacking
// order, and never re-parented. Coordinates are the window's content coordinates, children
// included. Events are plain function members, bound when the control is created.
class Control {
public:
    Control(Window& window, std::string name);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& Name() const { return name_; }
    Window& window() const { return window_; }

    Property<int> Left, Top, Width, Height;
    Property<bool> LockLeft, LockTop, LockRight, LockBottom;
    Property<bool> Visible{true};
    Property<bool> Enabled{true};
    Property<bool> AutoDeactivate{true};
    Property<std::string> HelpTag;
    Property<int> TabIndex;
    Property<bool> TabStop{true};
    // The control this one lies in: it lies above it and hides with it.
    Control* Parent = nullptr;

    // Pointer events; X and Y are relative to the control.
    std::function<bool(int x, int y)> MouseDown;
    std::function<void()> MouseEnter;
    std::function<void()> MouseExit;
    std::function<void(int x, int y)> MouseMove;
    std::function<void(int x, int y)> DoubleClick;
    std::function<bool(int x, int y, int deltaX, int deltaY)> MouseWheel;
    // Text drags: DragEnter returning True refuses the drag, so no drop follows.
    std::function<bool(DragItem& item, int action)> DragEnter;
    std::function<void(DragItem& item, int action)> DropObject;

    // Moves and sizes the control in one step, in window coordinates.
    void Place(int left, int top, int width, int height) {
        Left = left;
        Top = top;
        Width = width;
        Height = height;
    }

    // Gives this control the keyboard focus, also when it lies outside the visible area.
    void SetFocus();

    void AcceptTextDrop() { acceptsTextDrop_ = true; }
    bool acceptsTextDrop() const { return acceptsTextDrop_; }

    // Timers are controls without a face.
    virtual bool isVisual() const { return true; }
    // A control without any pointer or drop handler is transparent: what happens over it
    // belongs to the control below.
    virtual bool takesPointer() const;
    // Shown on screen: its own Visible and every container's.
    bool shown() const;
    Rect bounds() const { return {Left, Top, Width, Height}; }

protected:
    // Makes writes of these properties reach the window's peer.
    template <class... P>
    void watch(P&... properties) {
        (properties.react([this](const auto&) { changed(); }), ...);
    }
    void changed();

private:
    Window& window_;
    std::string name_;
    bool acceptsTextDrop_ = false;
};
