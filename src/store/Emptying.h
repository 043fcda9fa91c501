#pragma once
#include "framework/Color.h"
#include "store/PlateStore.h"

// A plate whose name or text is not empty; an own colour alone does not count.
bool HoldsNameOrText(const PlateStore& store, int plate);

// A plate with no name, no text and no own colour.
bool IsBlank(const PlateStore& store, int plate);

// Clears a plate's name, text and own colour; its stored colour becomes `tint`. The grid keeps it.
void EmptyPlate(PlateStore& store, int plate, Color tint);

// Clears the plates of all 25 rows of `colour`, shown or not (their stored colours stay), unlocks it and
// gives it 6 rows. Its grid column and tab colours do not change.
void EmptyColour(PlateStore& store, int colour);
