#pragma once
#include "store/PlateStore.h"

// The six tab colours a new store starts with; they stay bound to the tab positions.
void SetDefaultTabColours(PlateStore& store);
