#pragma once
#include "store/DefaultTabColours.h"
#include "store/FirstStartContents.h"
#include "store/PlateStore.h"
#include "store/PreferenceFormat.h"

#include <ostream>
#include <string>

inline void PrintTo(const FormatError& error, std::ostream* out) {
    *out << "byte " << error.offset << ": " << error.reason;
}

// A store as the palette has it right before loading: default tab colours bound.
inline PlateStore NewStore() {
    PlateStore store;
    SetDefaultTabColours(store);
    return store;
}

inline PlateStore FirstStartStore() {
    PlateStore store = NewStore();
    ApplyFirstStartContents(store, "Edition du plateau", "Edition du plateau");
    return store;
}

// Every stored field away from its first-start value: accents, long and empty texts, own colours, hidden
// rows, locked colours and a grid that is not in row order.
inline PlateStore FullStore() {
    PlateStore store = FirstStartStore();
    for (int i = 1; i <= PlateStore::kPlates; ++i) {
        store.nom[i] = i % 5 == 0 ? "" : "\xC3\xA9t\xC3\xA9 " + std::to_string(i);
        store.texteacopier[i] =
            i % 7 == 0 ? "" : std::string(i == 43 ? 10000 : i, static_cast<char>('a' + i % 26));
        store.encouleur[i] = i % 3 == 0;
        store.CouleurNom[i] = RGB(i, 255 - i, i % 2 * 255);
    }
    for (int c = 1; c <= PlateStore::kColours; ++c) {
        store.CouleurA[c] = RGB(10 * c, 20 * c, 255);
        store.nombreLignes[c] = 3 + 4 * (c - 1);
        store.Etatcadenas[c] = c % 2;
        // Colour c shows colour (7 - c)'s records, each column reversed.
        for (int r = 1; r <= PlateStore::kRows; ++r)
            store.contenu(c, r) = PlateStore::kRows * (6 - c) + (PlateStore::kRows + 1 - r);
    }
    store.couleurencours = 3;
    store.NePas = true;
    return store;
}

// The bytes a store's file would hold: equal bytes mean equal stored fields.
inline std::string Stored(const PlateStore& store) {
    return EncodePreferences(store);
}
