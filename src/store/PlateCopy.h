#pragma once
#include "store/PlateStore.h"

// Copies the contents of pool record `source` onto `destination`; the grid is not touched.
void CopyPlate(PlateStore& store, int destination, int source);

// Copies colour `source` onto `destination` (rows, tint, padlock and grid column with the spare row); the
// current colour follows a copied current colour. Repainting the destination's tab is the caller's part.
void CopyColour(PlateStore& store, int destination, int source);
