#pragma once
#include <string>

// `text` cut to the most bytes a plate's name or text holds (PlateStore::kMostStringBytes), on a character's
// boundary; a text that fits comes back whole.
std::string WhatAPlateHolds(std::string text);
