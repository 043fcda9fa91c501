#pragma once
#include "Color.h"
#include "Control.h"

#include <string>

// Static text. A carriage return in Text is a line break; blanks are kept as they are.
class Label : public Control {
public:
    static constexpr int AlignLeft = 0;
    static constexpr int AlignCenter = 1;
    static constexpr int AlignRight = 2;

    Label(Window& window, std::string name) : Control(window, std::move(name)) {
        watch(Text, TextAlign, TextColor, TextFont, TextSize, Bold, Italic, Underline, Multiline, Transparent);
    }
    Property<std::string> Text;
    Property<int> TextAlign{AlignLeft};
    Property<Color> TextColor;
    Property<std::string> TextFont{std::string("System")};
    // 0 is the framework's default size.
    Property<int> TextSize;
    Property<int> TextUnit;
    Property<bool> Bold, Italic, Underline, Multiline, Selectable, Transparent;
    Property<std::string> DataSource, DataField;
};
