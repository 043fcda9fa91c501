#pragma once
#include <QString>

#include <string>

class QKeyEvent;

// What a key press types, as the framework's KeyDown sees it: the typed characters; "\r" for Return
// and Enter, "\x1b" for Escape, the classic control codes for Backspace, Tab, Delete and the arrows;
// with Ctrl (the command key) held, the letter itself ("w", or "W" with Shift). Empty for keys that
// type nothing, such as a modifier alone.
std::string keyText(const QKeyEvent& event);

// What a key press puts into a text field that has the focus: the characters it types, a line break for
// Return and Enter in a multi-line field, a tab for Tab in a field that takes tabs. Empty for the others:
// moves, deletions, commands.
QString keyInsertion(const QKeyEvent& event, bool multiline, bool tabs);
