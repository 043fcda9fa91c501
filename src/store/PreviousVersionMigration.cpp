#include "store/PreviousVersionMigration.h"

#include "store/FieldReader.h"
#include "store/WhatAStoreHolds.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int kOldPlates = 176;

struct OldPlate {
    bool ownColour = false;
    Color colour;
    std::string name;
    std::string text;
};

std::vector<OldPlate> ReadOldPlates(FieldReader& in) {
    std::vector<OldPlate> plates(kOldPlates + 1);
    for (int k = 1; k <= kOldPlates && !in.failed(); ++k) {
        in.Boolean({"old plate", k, "first flag"});
        plates[k].ownColour = in.Boolean({"old plate", k, "own-colour flag"});
        in.AnyInt32({"old plate", k, "first number"});
        plates[k].colour = in.Colour("old plate", k);
        plates[k].name = in.String({"old plate", k, "name"});
        plates[k].text = in.String({"old plate", k, "text"});
        in.String({"old plate", k, "third string"});
    }
    return plates;
}

// Row l of colour k shows the pool record the first-start grid puts there. An old plate shown on several
// rows fills several records, so the store is checked as it grows: it must still read back once saved.
void ReadOldColour(FieldReader& in, const std::vector<OldPlate>& old, PlateStore& store, int k) {
    store.CouleurA[k] = in.Colour("old colour", k);
    std::int32_t rows = in.Int32(0, PlateStore::kRows, {"old colour", k, "row count"});
    for (int l = 1; l <= rows && !in.failed(); ++l) {
        std::int32_t x = in.Int32(1, kOldPlates, {"old colour", k, "old index"});
        if (in.failed()) return;
        int record = PlateStore::kRows * (k - 1) + l;
        if (old[x].name.size() + old[x].text.size() > RoomForPlate(store, record)) {
            in.Fail("old colour " + std::to_string(k) + ", old index " + std::to_string(x) +
                        ": the plates would hold more than a preference file may (" +
                        std::to_string(PlateStore::kMostStoreBytesRead) + " bytes in all)",
                    4);
            return;
        }
        store.encouleur[record] = old[x].ownColour;
        store.CouleurNom[record] = old[x].colour;
        store.nom[record] = old[x].name;
        store.texteacopier[record] = old[x].text;
    }
    store.nombreLignes[k] = std::max(3, rows);
}

bool TabUses(const PlateStore& store, Color colour) {
    for (int c = 1; c <= PlateStore::kColours; ++c)
        if (store.CouleurA[c] == colour) return true;
    return false;
}

// Each colour the old file did not name takes the last default colour that no tab used at the moment of its
// test; it keeps its own colour when every default is taken.
void GiveFreeDefaultColours(PlateStore& store, int firstColour) {
    for (int j = firstColour; j <= PlateStore::kColours; ++j)
        for (int d = 1; d <= PlateStore::kColours; ++d)
            if (!TabUses(store, store.CouleurO[d])) store.CouleurA[j] = store.CouleurO[d];
}

} // namespace

std::optional<FormatError> MigratePreviousVersion(BinaryReader& oldFile, PlateStore& store) {
    PlateStore migrated = store;
    FieldReader in(oldFile);
    std::vector<OldPlate> old = ReadOldPlates(in);
    std::int32_t colours = in.Int32(0, PlateStore::kColours, {"old file", 0, "colour count"});
    for (int k = 1; k <= colours && !in.failed(); ++k)
        ReadOldColour(in, old, migrated, k);
    GiveFreeDefaultColours(migrated, colours + 1);
    migrated.couleurencours = in.Int32(1, PlateStore::kColours, {"old file", 0, "current colour"});
    if (in.failed()) return in.error();
    store = std::move(migrated);
    return std::nullopt;
}
