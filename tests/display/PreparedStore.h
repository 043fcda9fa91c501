#pragma once
#include "store/StoreSamples.h"

#include <array>

namespace display {

// Colour 3 current and locked, showing eight rows, the Welcome sheet declined; every tab has a colour of
// its own, none of them a default one. Colour 3 shows pool records 51 to 75 in row order.
constexpr int kFirstRecordOfColourThree = 50;
constexpr Color kOwnNameColour = RGB(250, 200, 60);

inline PlateStore LockedColourThree() {
    PlateStore store = FirstStartStore();
    const std::array tabs{RGB(200, 40, 40), RGB(230, 150, 20), RGB(40, 110, 200),
                          RGB(60, 170, 80), RGB(150, 60, 190), RGB(20, 20, 20)};
    for (int c = 1; c <= PlateStore::kColours; ++c)
        store.CouleurA[c] = tabs[c - 1];
    store.couleurencours = 3;
    store.nombreLignes[3] = 8;
    store.Etatcadenas[3] = 1;
    store.NePas = true;
    const int row = kFirstRecordOfColourThree;
    store.nom[row + 1] = "Merci";
    store.texteacopier[row + 1] = "Merci beaucoup";
    store.nom[row + 2] = "T\xC3\xA9l";
    store.texteacopier[row + 2] = "01 23 45 67 89";
    store.encouleur[row + 2] = true;
    store.CouleurNom[row + 2] = kOwnNameColour;
    store.nom[row + 4] = "Note";
    return store;
}

} // namespace display
