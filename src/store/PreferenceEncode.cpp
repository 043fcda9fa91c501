#include "store/PreferenceFormat.h"

#include "framework/BinaryWriter.h"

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

std::string EncodePreferences(const PlateStore& store) {
    BinaryWriter out;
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
    return out.Bytes();
}
