/*
 * Tests EncodePreferences through Stored: the byte layout of plates, colours and trailer, and the
 * fields it leaves out. With empty strings a file is 3876 bytes. That is 150 plates of 21 bytes, 6
 * colours of 120 bytes, and a 6-byte trailer holding the current colour and two flags. Each name
 * or text adds its byte length.
 */
#include "store/PreferenceFormat.h"

#include "StoreSamples.h"

#include <gtest/gtest.h>

namespace {

// Decodes the four bytes at offset with BinaryReader, the inverse of WriteInt32.
std::int32_t Int32At(const std::string& bytes, std::size_t offset) {
    BinaryReader in(bytes.substr(offset, 4));
    return in.ReadInt32();
}

PlateStore WithoutStrings(PlateStore store) {
    for (int i = 1; i <= PlateStore::kPlates; ++i)
        store.nom[i] = store.texteacopier[i] = "";
    return store;
}

TEST(EncodePreferences, AStoreWithEmptyStringsTakes3876Bytes) {
    EXPECT_EQ(Stored(WithoutStrings(FullStore())).size(), 3876u);
    // The size depends only on string lengths: a default PlateStore and a filled one without
    // strings both give 3876.
    EXPECT_EQ(Stored(PlateStore{}).size(), 3876u);
}

TEST(EncodePreferences, LaysOutPlatesColoursAndTrailer) {
    PlateStore store = WithoutStrings(FirstStartStore());
    store.encouleur[1] = true;
    store.CouleurNom[1] = RGB(1, 2, 3);
    store.nom[1] = "\xC3\xA9t\xC3\xA9"; // three letters, five bytes
    store.texteacopier[2] = "ab";
    store.Etatcadenas[6] = 1;
    store.nombreLignes[6] = 25;
    store.couleurencours = 4;
    store.NePas = true;
    const std::string bytes = Stored(store);

    // Plate 1: flag, own colour, name, empty text.
    EXPECT_EQ(bytes[0], 1);
    EXPECT_EQ(Int32At(bytes, 1), 1);
    EXPECT_EQ(Int32At(bytes, 5), 2);
    EXPECT_EQ(Int32At(bytes, 9), 3);
    EXPECT_EQ(Int32At(bytes, 13), 5);
    EXPECT_EQ(bytes.substr(17, 5), "\xC3\xA9t\xC3\xA9");
    EXPECT_EQ(Int32At(bytes, 22), 0);
    // Plate 2 starts right after: empty name, then "ab".
    EXPECT_EQ(bytes[26], 0);
    EXPECT_EQ(Int32At(bytes, 39), 0);
    EXPECT_EQ(Int32At(bytes, 43), 2);
    EXPECT_EQ(bytes.substr(47, 2), "ab");

    // Plate 1 is 26 bytes (21 plus a 5-byte name), so plate 2 starts at 26. Plate 2 is 23 bytes
    // (21 plus "ab"), so colours start at 3150 + 7.
    const std::size_t colours = 150 * 21 + 5 + 2;
    EXPECT_EQ(Int32At(bytes, colours), 0xDB);
    EXPECT_EQ(Int32At(bytes, colours + 4), 0xC8);
    EXPECT_EQ(Int32At(bytes, colours + 8), 0x00);
    EXPECT_EQ(Int32At(bytes, colours + 12), 6);
    EXPECT_EQ(Int32At(bytes, colours + 16), 0);
    EXPECT_EQ(Int32At(bytes, colours + 20), 1);
    // All 25 cells are written even though colour 1's row count is 6.
    EXPECT_EQ(Int32At(bytes, colours + 116), 25);
    const std::size_t colourSix = colours + 5 * 120;
    EXPECT_EQ(Int32At(bytes, colourSix + 12), 25);
    EXPECT_EQ(Int32At(bytes, colourSix + 16), 1);
    EXPECT_EQ(Int32At(bytes, colourSix + 20), 126);
    EXPECT_EQ(Int32At(bytes, colourSix + 116), 150);

    const std::size_t trailer = colours + 6 * 120;
    EXPECT_EQ(Int32At(bytes, trailer), 4);
    // The trailer holds couleurencours as an int, then two single bytes. NePas set true makes the
    // last one 1.
    EXPECT_EQ(bytes.substr(trailer + 4), std::string("\x00\x01", 2));
    EXPECT_EQ(bytes.size(), 3876u + 7);
}

TEST(EncodePreferences, LeavesOutTintsSpareCellsAndTheCurrentRow) {
    PlateStore store = FullStore();
    const std::string before = Stored(store);
    store.CouleurB[1] = RGB(9, 9, 9);
    store.contenu(1, 26) = 77;
    store.contenu(7, 1) = 5;
    store.CouleurA[7] = RGB(4, 4, 4);
    store.nombreLignes[7] = 12;
    store.Etatcadenas[7] = 1;
    store.ligneencours = 8;
    EXPECT_EQ(Stored(store), before);
}

} // namespace
