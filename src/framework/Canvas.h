#pragma once
#include "Control.h"
#include "Picture.h"

#include <memory>

// A control that shows a picture, its backdrop.
class Canvas : public Control {
public:
    Canvas(Window& window, std::string name) : Control(window, std::move(name)) { watch(Backdrop); }
    Property<std::shared_ptr<Picture>> Backdrop;
    Property<bool> AcceptFocus, AcceptTabs, UseFocusRing, DoubleBuffer;
    Property<bool> EraseBackground{true};
};
