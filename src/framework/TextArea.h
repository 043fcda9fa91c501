#pragma once
#include "Color.h"
#include "Control.h"

#include <cstddef>
#include <functional>
#include <string>

// An editable text field. TextChange runs for every change of Text, typed or set by the program.
//
// The user's edits may be bounded in bytes: an edit that would take Text past MostBytes keeps only the
// beginning of what it brings that fits, at the place where it is made, and a key that does not fit is
// refused; EditCut then runs. The program's own writes are not bounded.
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
    // The most bytes the user's edits may bring Text to, asked at each edit; without it, no bound.
    std::function<std::size_t()> MostBytes;
    std::function<void()> EditCut;

    // How many bytes a user's edit may bring beside the `kept` bytes of the text that it leaves.
    std::size_t RoomBeside(std::size_t kept) const;

    bool takesPointer() const override { return true; }
};
