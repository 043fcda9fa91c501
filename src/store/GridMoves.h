#pragma once
#include "store/PlateStore.h"

#include <functional>

// Moves the plate shown on row `from` of `colour` before row `insertion` (1..rows + 1), through the spare
// row 26, which keeps the moved plate's index. The plates in between shift by one row; no record changes.
void MovePlate(PlateStore& store, int colour, int from, int insertion);

// Moves colour `from` (1..6) before tab `insertion` (1..7, 7 meaning after tab 6), through the spare colour
// 7, by calling `copy(destination, source)` once per colour written, in order.
void MoveColour(int from, int insertion, const std::function<void(int destination, int source)>& copy);
