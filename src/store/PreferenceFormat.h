#pragma once
#include "framework/BinaryReader.h"
#include "store/FormatError.h"
#include "store/PlateStore.h"

#include <optional>
#include <string>

// The preference file: 150 plate records, 6 colour records and a trailer, big-endian, with no header.
// Light tints, spare cells and ligneencours are not stored.
std::string EncodePreferences(const PlateStore& store);

// Reads a preference file over `store`, checking every value against what this program writes and stopping
// at the first that fails. No value: the store was filled. Otherwise the store is left exactly as it was.
std::optional<FormatError> DecodePreferences(BinaryReader& file, PlateStore& store);
