#pragma once
#include "framework/Color.h"
#include "framework/IndexedArray.h"

#include <cstddef>
#include <cstdint>
#include <string>

// Everything the user stores, and the current place. The palette window derives from it, so the fields
// keep the palette's names. Arrays are used from index 1; colour 7 and row 26 are the spare cells of moves.
struct PlateStore {
    static constexpr int kPlates = 150;
    static constexpr int kColours = 6;
    static constexpr int kRows = 25;
    // The most bytes a plate's name or its text holds: a longer text is cut before it is stored.
    static constexpr std::int32_t kMostStringBytes = 1 << 18;
    // What a file may hold beyond that, so that a plate stored before plates were bounded still loads,
    // while no file, read whole, outgrows memory: one name or text, and all of them together. A file whose
    // byte counts claim more is refused before the bytes are taken in.
    static constexpr std::int32_t kMostStringBytesRead = 1 << 24;
    static constexpr std::size_t kMostStoreBytesRead = std::size_t(1) << 28;

    // The plate pool.
    IndexedArray<std::string, kPlates> nom;
    IndexedArray<std::string, kPlates> texteacopier;
    IndexedArray<bool, kPlates> encouleur;
    IndexedArray<Color, kPlates> CouleurNom;

    // The colour table.
    IndexedArray<Color, kColours + 1> CouleurA;
    IndexedArray<Color, kColours + 1> CouleurB;
    IndexedArray<Color, kColours> CouleurO;
    IndexedArray<std::int32_t, kColours + 1> nombreLignes;
    IndexedArray<std::int32_t, kColours + 1> Etatcadenas;

    // The pool index shown at (colour, row).
    IndexedArray2<std::int32_t, kColours + 1, kRows + 1> contenu;

    std::int32_t couleurencours = 0;
    std::int32_t ligneencours = 0;
    // Do not show the Welcome window again.
    bool NePas = false;
};
