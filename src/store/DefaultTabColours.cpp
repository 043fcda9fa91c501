/*
 * Writes each tab's default colour into the store from a fixed table, entry c - 1 going to tab c,
 * for tabs 1 to kColours.
 */
#include "store/DefaultTabColours.h"

#include <array>

void SetDefaultTabColours(PlateStore& store) {
    constexpr std::array<std::uint32_t, PlateStore::kColours> defaults{0xDBC800, 0xA5680B, 0x67AD7A,
                                                                       0xBA0014, 0x6B59D8, 0x000000};
    for (int c = 1; c <= PlateStore::kColours; ++c)
        store.CouleurO[c] = Color::fromValue(defaults[c - 1]);
}
