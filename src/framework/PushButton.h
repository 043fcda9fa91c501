#pragma once
#include "Control.h"

#include <functional>
#include <string>

// A push button. The Default button is pressed by Return or Enter wherever the focus is.
class PushButton : public Control {
public:
    PushButton(Window& window, std::string name) : Control(window, std::move(name)) {
        watch(Caption, Default, ButtonStyle);
    }
    Property<std::string> Caption;
    Property<bool> Default;
    Property<bool> Cancel;
    Property<int> ButtonStyle;
    std::function<void()> Action;

    void push() {
        if (Action) Action();
    }
    bool takesPointer() const override { return true; }
};
