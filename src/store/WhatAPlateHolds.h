#pragma once
#include <string>

// `text` cut to the most bytes a plate's name or text holds (PlateStore::kMostStringBytes), on a character's
// boundary.
std::string WhatAPlateHolds(std::string text);
