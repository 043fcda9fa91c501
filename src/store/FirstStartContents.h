#pragma once
#include "store/PlateStore.h"

#include <string>

// The store of a first start: every colour owns 25 pool records in row order and shows six rows, colour 1
// holds the two sample plates. The tab colours come from CouleurO, which must be bound already. The sample
// names are localized, so the caller passes them.
void ApplyFirstStartContents(PlateStore& store, const std::string& firstSampleName,
                             const std::string& secondSampleName);
