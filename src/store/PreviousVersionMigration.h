#pragma once
#include "framework/BinaryReader.h"
#include "store/FormatError.h"
#include "store/PlateStore.h"

#include <optional>

// Carries the previous version's plates, tab colours, row counts and current colour over onto `store`, which
// holds the first-start contents (CouleurO bound). The old file is checked against what the store has room
// for: at most 6 colours of at most 25 rows, old indexes 1 to 176, strings within what a file may hold, no
// short file.
// No value: migrated. Otherwise the store is left exactly as it was.
std::optional<FormatError> MigratePreviousVersion(BinaryReader& oldFile, PlateStore& store);
