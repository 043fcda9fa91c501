#pragma once
#include "Color.h"
#include "Control.h"

// A straight line drawn from (X1, Y1) to (X2, Y2) in window coordinates. Its Left and Top are
// stored as written and do not move the end points; the program always writes both.
class Line : public Control {
public:
    Line(Window& window, std::string name) : Control(window, std::move(name)) {
        watch(X1, Y1, X2, Y2, BorderWidth, LineColor);
    }
    Property<int> X1, Y1, X2, Y2;
    Property<int> BorderWidth{1};
    Property<Color> LineColor;
};
