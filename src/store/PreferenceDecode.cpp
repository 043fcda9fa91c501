/*
 * Decodes the preference file into a store: 150 plate records, then six colour records, each with
 * its grid column, then a trailer. Fields are read straight through a FieldReader into a copy of
 * the store. The store is replaced only when every field passed its checks and no byte is left
 * over, so a refused file changes nothing.
 */
#include "store/FieldReader.h"
#include "store/PreferenceFormat.h"

#include <array>

namespace {

struct Place {
    int colour = 0;
    int row = 0;
};

std::string Describe(Place place) {
    return "colour " + std::to_string(place.colour) + " row " + std::to_string(place.row);
}

// Each pool index must appear exactly once in the grid; with 150 places in range, no repeat means none
// missing.
void ReadGridColumn(FieldReader& in, PlateStore& store, int colour,
                    std::array<Place, PlateStore::kPlates + 1>& placeOf) {
    for (int r = 1; r <= PlateStore::kRows; ++r) {
        std::int32_t index = in.Int32(1, PlateStore::kPlates, {"colour", colour, "grid cell"});
        if (in.failed()) return;
        // A place with colour 0 marks an index not yet seen, since colours start at 1.
        if (placeOf[index].colour != 0) {
            in.Fail("pool index " + std::to_string(index) + " is in the grid twice, at " +
                        Describe(placeOf[index]) + " and " + Describe({colour, r}),
                    4);
            return;
        }
        placeOf[index] = {colour, r};
        store.contenu(colour, r) = index;
    }
}

} // namespace

std::optional<FormatError> DecodePreferences(BinaryReader& file, PlateStore& store) {
    PlateStore read = store;
    FieldReader in(file);
    for (int i = 1; i <= PlateStore::kPlates && !in.failed(); ++i) {
        read.encouleur[i] = in.Boolean({"plate", i, "own-colour flag"});
        read.CouleurNom[i] = in.Colour("plate", i);
        read.nom[i] = in.String({"plate", i, "name"});
        read.texteacopier[i] = in.String({"plate", i, "text"});
    }
    // Indexed by pool record; entry 0 is unused.
    std::array<Place, PlateStore::kPlates + 1> placeOf{};
    for (int c = 1; c <= PlateStore::kColours && !in.failed(); ++c) {
        read.CouleurA[c] = in.Colour("colour", c);
        read.nombreLignes[c] = in.Int32(3, PlateStore::kRows, {"colour", c, "row count"});
        read.Etatcadenas[c] = in.Int32(0, 1, {"colour", c, "padlock"});
        ReadGridColumn(in, read, c, placeOf);
    }
    // These reads run even after a failure: FieldReader skips them and keeps the first error.
    read.couleurencours = in.Int32(1, PlateStore::kColours, {"trailer", 0, "current colour"});
    // The reserved flag is read for its byte and dropped.
    in.Boolean({"trailer", 0, "reserved flag"});
    read.NePas = in.Boolean({"trailer", 0, "Welcome flag"});
    in.ExpectEnd();
    if (in.failed()) return in.error();
    store = std::move(read);
    return std::nullopt;
}
