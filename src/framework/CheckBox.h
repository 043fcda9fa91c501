#pragma once
#include "Control.h"

#include <functional>
#include <string>

// A check box; Action runs on every change of its value by the user.
class CheckBox : public Control {
public:
    CheckBox(Window& window, std::string name) : Control(window, std::move(name)) { watch(Caption, Value); }
    Property<std::string> Caption;
    Property<bool> Value;
    Property<int> State;
    std::function<void()> Action;

    // The user clicked it.
    void toggle() {
        Value = !Value;
        State = Value ? 1 : 0;
        if (Action) Action();
    }
    bool takesPointer() const override { return true; }
};
