#include "TextArea.h"

#include "Window.h"

#include <algorithm>
#include <limits>

TextArea::TextArea(Window& window, std::string name) : Control(window, std::move(name)) {
    watch(BackColor, HasBackColor, TextColor, TextFont, TextSize, Alignment, ReadOnly, Multiline, ScrollbarVertical,
          Border);
    Text.react([this](const std::string& previous) {
        if (previous == Text.get()) return;
        changed();
        if (TextChange) TextChange();
    });
}

std::size_t TextArea::RoomForEdit(std::size_t replaced) const {
    if (!MostBytes) return std::numeric_limits<std::size_t>::max();
    const std::size_t most = MostBytes();
    const std::size_t kept = Text->size() - std::min(replaced, Text->size());
    return most - std::min(most, kept);
}
