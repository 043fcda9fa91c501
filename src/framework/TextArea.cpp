/*
 * Sets up a text field's reactions. The listed properties go to Control's watch. Text runs changed
 * and TextChange only when its value differs. RoomBeside turns the optional MostBytes bound into
 * room for one edit.
 */
#include "TextArea.h"

#include "Window.h"

#include <algorithm>
#include <limits>

TextArea::TextArea(Window& window, std::string name) : Control(window, std::move(name)) {
    watch(BackColor, HasBackColor, TextColor, TextFont, TextSize, Alignment, ReadOnly, Multiline, ScrollbarVertical,
          Border);
    Text.react([this](const std::string& previous) {
        // Writing the same text again runs neither changed nor TextChange.
        if (previous == Text.get()) return;
        changed();
        if (TextChange) TextChange();
    });
}

std::size_t TextArea::RoomBeside(std::size_t kept) const {
    if (!MostBytes) return std::numeric_limits<std::size_t>::max();
    const std::size_t most = MostBytes();
    // min keeps this from wrapping when the kept text is already over the bound: most 10 and kept
    // 12 give 0; kept 4 gives 6.
    return most - std::min(most, kept);
}
