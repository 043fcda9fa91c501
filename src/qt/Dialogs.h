#pragma once
#include "framework/Platform.h"

#include <optional>
#include <string>

// The modal dialogs, each in its own nested loop; they stay above the floating palette.
DialogAnswer runMessageDialog(const DialogRequest& request);
void runAlert(const std::string& text);
// Nothing when the user cancelled.
std::optional<Color> runColorPicker(Color initial);
