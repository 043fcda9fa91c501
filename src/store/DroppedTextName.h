#pragma once
#include <string>

// The name a plate gets from a text dropped on it: the text without its leading blanks and control
// characters, returns shown as blanks, cut to 15 characters with "..." when longer; a single blank when
// nothing is left. Characters are UTF-8 code points. Only the first 200 characters after the leading
// ones are looked at, so a huge drop costs no more than a short one.
std::string NameFromDroppedText(const std::string& text);
