#pragma once
#include "store/PlateStore.h"

#include <cstddef>

// The bytes of every plate's name and text together.
std::size_t NameAndTextBytes(const PlateStore& store);

// Whether a load would take in the store's file: every name and text, and all of them together, within what
// a file is read with (PlateStore::kMostStringBytesRead, kMostStoreBytesRead).
bool ReadsBack(const PlateStore& store);

// How many bytes `plate`'s name and text may hold together, the other plates as they are, for the store to
// still read back.
std::size_t RoomForPlate(const PlateStore& store, int plate);
