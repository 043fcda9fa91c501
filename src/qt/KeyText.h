#pragma once
#include <string>

class QKeyEvent;

// What a key press types, as the framework's KeyDown sees it: the typed characters; "\r" for Return
// and Enter, "\x1b" for Escape, the classic control codes for Backspace, Tab, Delete and the arrows;
// with Ctrl (the command key) held, the letter itself ("w", or "W" with Shift). Empty for keys that
// type nothing, such as a modifier alone.
std::string keyText(const QKeyEvent& event);
