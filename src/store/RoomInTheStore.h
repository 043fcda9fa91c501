#pragma once
#include <cstddef>

class FPR;

// How many bytes `plate`'s name and text may hold together in the palette's store as a save writes it (the
// editor's pending edit counted), for the file to still read back.
std::size_t RoomInTheStore(FPR& palette, int plate);

// Whether `plate` may take a name and a text of `bytes` together. When not, the user is told, and the act
// that asked changes nothing. A copy and a drop ask here; the editor keeps each edit within the room left.
bool TheStoreHasRoom(FPR& palette, int plate, std::size_t bytes);
