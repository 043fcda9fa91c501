#pragma once
#include "Color.h"
#include "Control.h"

#include <functional>
#include <string>

// An editable text field. TextChange runs for every change of Text, typed or set by the program.
class TextArea : public Control {
public:
    TextArea(Window& window, std::string name);

    Property<std::string> Text;
    Property<Color> BackColor{Color(255, 255, 255)};
    Property<bool> HasBackColor;
    Property<Color> TextColor;
    Property<std::string> TextFont{std::string("System")};
    Property<int> TextSize;
    Property<int> Alignment;
    Property<bool> ReadOnly;
    Property<bool> Multiline;
    Property<bool> ScrollbarVertical;
    Property<bool> Border{true};
    Property<bool> UseFocusRing{true};
    Property<bool> Styled;
    Property<bool> AcceptTabs;
    Property<bool> HideSelection{true};
    Property<bool> SpellCheck;
    Property<int> LimitText;

    std::function<void()> TextChange;

    bool takesPointer() const override { return true; }
};
