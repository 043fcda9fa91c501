#pragma once
#include "framework/Platform.h"

#include <optional>
#include <string>

// The modal dialogs, each in its own nested loop; they stay above the floating palette. An alert that came
// unasked leaves the keyboard, and every key typed, where they are until the user presses on it; the
// program's other windows wait for its answer all the same.
DialogAnswer runMessageDialog(const DialogRequest& request);
void runAlert(const std::string& text, AlertCause cause);
// Nothing when the user cancelled.
std::optional<Color> runColorPicker(Color initial);
