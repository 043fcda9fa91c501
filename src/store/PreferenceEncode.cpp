#include "store/PreferenceFormat.h"

#include "framework/BinaryWriter.h"
#include "store/WhatAStoreHolds.h"

static void WriteColour(BinaryWriter& out, Color colour) {
    std::uint32_t v = colour.value();
    out.WriteInt32(static_cast<std::int32_t>((v >> 16) & 0xFF));
    out.WriteInt32(static_cast<std::int32_t>((v >> 8) & 0xFF));
    out.WriteInt32(static_cast<std::int32_t>(v & 0xFF));
}

static void WriteString(BinaryWriter& out, const std::string& text) {
    out.WriteInt32(static_cast<std::int32_t>(text.size()));
    out.Write(text);
}

// Every field but the names and texts: a plate's flag, colour and two byte counts; a colour's three
// components, row count, padlock and grid column; the trailer's current colour and two flags.
constexpr std::size_t kFixedBytes = PlateStore::kPlates * (1 + 12 + 4 + 4) +
                                    PlateStore::kColours * (12 + 4 + 4 + 4 * PlateStore::kRows) + 4 + 1 + 1;

std::string EncodePreferences(const PlateStore& store) {
    // Sized once: a file grown by doubling would hold up to twice the store, and copy it on the way.
    BinaryWriter out(kFixedBytes + NameAndTextBytes(store));
    for (int i = 1; i <= PlateStore::kPlates; ++i) {
        out.WriteBoolean(store.encouleur[i]);
        WriteColour(out, store.CouleurNom[i]);
        WriteString(out, store.nom[i]);
        WriteString(out, store.texteacopier[i]);
    }
    for (int c = 1; c <= PlateStore::kColours; ++c) {
        WriteColour(out, store.CouleurA[c]);
        out.WriteInt32(store.nombreLignes[c]);
        out.WriteInt32(store.Etatcadenas[c]);
        for (int r = 1; r <= PlateStore::kRows; ++r)
            out.WriteInt32(store.contenu(c, r));
    }
    out.WriteInt32(store.couleurencours);
    out.WriteBoolean(false); // reserved
    out.WriteBoolean(store.NePas);
    return out.TakeBytes();
}
