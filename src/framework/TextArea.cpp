#include "TextArea.h"

#include "Window.h"

TextArea::TextArea(Window& window, std::string name) : Control(window, std::move(name)) {
    watch(BackColor, HasBackColor, TextColor, TextFont, TextSize, Alignment, ReadOnly, Multiline, ScrollbarVertical,
          Border);
    Text.react([this](const std::string& previous) {
        if (previous == Text.get()) return;
        changed();
        if (TextChange) TextChange();
    });
}
