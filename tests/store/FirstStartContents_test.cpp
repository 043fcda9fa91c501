/*
 * Starts from a fully filled store to show that ApplyFirstStartContents overwrites everything.
 * Plates 1 and 2 get the names passed in and the sample texts, and every other plate is emptied.
 * No plate keeps its own colour. Each of the colours is left with six rows, unlocked, and with
 * CouleurA equal to CouleurO, and colour 1 becomes current.
 */
#include "store/FirstStartContents.h"

#include "StoreSamples.h"

#include <gtest/gtest.h>

namespace {

TEST(FirstStartContents, SamplePlatesInColourOneAndEmptyPlatesElsewhere) {
    PlateStore store = FullStore(); // whatever was there before goes
    ApplyFirstStartContents(store, "Mon adresse", "Mon numero");

    EXPECT_EQ(store.nom[1], "Mon adresse");
    EXPECT_EQ(store.texteacopier[1], "\rDoctor Ansel P. Brill\r221b Baker Street\rLondon");
    EXPECT_EQ(store.nom[2], "Mon numero");
    EXPECT_EQ(store.texteacopier[2], "XXXX XXXX XXXX XXXX (Ha! Ha!)");
    for (int i = 1; i <= PlateStore::kPlates; ++i) {
        if (i > 2) {
            EXPECT_TRUE(store.nom[i].empty() && store.texteacopier[i].empty()) << "plate " << i;
        }
        EXPECT_FALSE(store.encouleur[i]) << "plate " << i;
        EXPECT_EQ(store.CouleurNom[i], Color()) << "plate " << i;
    }
    for (int c = 1; c <= PlateStore::kColours; ++c) {
        for (int r = 1; r <= PlateStore::kRows; ++r)
            EXPECT_EQ(store.contenu(c, r), 25 * (c - 1) + r);
        EXPECT_EQ(store.nombreLignes[c], 6);
        EXPECT_EQ(store.CouleurA[c], store.CouleurO[c]);
        EXPECT_EQ(store.Etatcadenas[c], 0);
    }
    EXPECT_EQ(store.CouleurA[1], RGB(0xDB, 0xC8, 0x00));
    EXPECT_EQ(store.CouleurA[6], RGB(0, 0, 0));
    EXPECT_EQ(store.couleurencours, 1);
    EXPECT_FALSE(store.NePas);
}

} // namespace
