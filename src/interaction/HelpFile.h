#pragma once
#include "framework/FolderItem.h"

#include <optional>
#include <string>

// The help file `name` in "quillobanks.app/Contents/Resources" under `current`, else in the Resources
// folder of the bundle holding `executable` (…/Contents/MacOS/<program>): on Linux the program is seldom
// started from the folder that holds its bundle.
std::optional<FolderItem> FindHelpFile(const FolderItem& current, const FolderItem& executable,
                                       const std::string& name);
