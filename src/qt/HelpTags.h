#pragma once
#include <QString>

#include <string>

class Control;
class Window;

// The control whose help tag shows at (x, y): the topmost shown control there that has one, looking
// no deeper than the control that takes the pointer there. Nothing when there is none.
const Control* helpTagOwnerAt(const Window& window, int x, int y);

// The tooltip text of a help tag: line breaks and blanks kept as they are.
QString tooltipText(const std::string& helpTag);
