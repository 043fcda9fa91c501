#pragma once
#include <cstddef>
#include <string>

// `text` cut to at most `most` bytes, on a character's boundary; a text that fits comes back whole.
std::string FirstBytesOf(std::string text, std::size_t most);

// `text` cut to the most bytes a plate's name or text holds (PlateStore::kMostStringBytes).
std::string WhatAPlateHolds(std::string text);
