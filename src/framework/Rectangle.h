#pragma once
#include "Color.h"
#include "Control.h"

// A filled rectangle with an optional border whose top/left and bottom/right edges have their own colours.
class Rectangle : public Control {
public:
    Rectangle(Window& window, std::string name) : Control(window, std::move(name)) {
        watch(FillColor, BorderWidth, TopLeftColor, BottomRightColor);
    }
    Property<Color> FillColor{Color(255, 255, 255)};
    Property<int> BorderWidth{1};
    Property<Color> TopLeftColor;
    Property<Color> BottomRightColor;
};
