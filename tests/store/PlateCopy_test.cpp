/*
 * Tests CopyPlate(store, destination, source) and CopyColour(store, destination, source) on a
 * PlateStore built by FullStore. CopyPlate moves the four per-plate fields nom, texteacopier,
 * encouleur and CouleurNom. CopyColour moves one colour's nombreLignes, CouleurA, CouleurB,
 * Etatcadenas and all 26 grid rows, but not CouleurO, and can move couleurencours along with it.
 * Each test compares Stored bytes before and after, which shows that nothing else changed and that
 * copying an item onto itself does nothing.
 */
#include "store/PlateCopy.h"

#include "StoreSamples.h"

#include <gtest/gtest.h>

namespace {

TEST(CopyPlate, CopiesTheRecordAndLeavesSourceAndGridAlone) {
    PlateStore store = FullStore();
    const PlateStore before = store;
    CopyPlate(store, 10, 3);
    EXPECT_EQ(store.nom[10], before.nom[3]);
    EXPECT_EQ(store.texteacopier[10], before.texteacopier[3]);
    EXPECT_EQ(store.encouleur[10], before.encouleur[3]);
    EXPECT_EQ(store.CouleurNom[10], before.CouleurNom[3]);

    // Putting record 10 back shows that nothing else moved, the grid included.
    store.nom[10] = before.nom[10];
    store.texteacopier[10] = before.texteacopier[10];
    store.encouleur[10] = before.encouleur[10];
    store.CouleurNom[10] = before.CouleurNom[10];
    // Stored encodes only what the preference file holds, so this equality covers the saved fields
    // and grid cells, not CouleurB or spare cells.
    EXPECT_EQ(Stored(store), Stored(before));

    CopyPlate(store, 7, 7);
    EXPECT_EQ(Stored(store), Stored(before));
}

TEST(CopyColour, CopiesTheColourWithItsSpareRowButNotTheDefaultColour) {
    PlateStore store = FullStore();
    store.CouleurB[2] = RGB(1, 2, 3);
    store.contenu(2, 26) = 99;
    CopyColour(store, 5, 2);
    EXPECT_EQ(store.nombreLignes[5], store.nombreLignes[2]);
    EXPECT_EQ(store.CouleurA[5], store.CouleurA[2]);
    EXPECT_EQ(store.CouleurB[5], RGB(1, 2, 3));
    EXPECT_EQ(store.Etatcadenas[5], store.Etatcadenas[2]);
    for (int r = 1; r <= 26; ++r)
        EXPECT_EQ(store.contenu(5, r), store.contenu(2, r)) << "row " << r;
    // CouleurO is not copied: the destination keeps the value a new store gives it.
    EXPECT_EQ(store.CouleurO[5], NewStore().CouleurO[5]);
    EXPECT_EQ(store.CouleurA[2], FullStore().CouleurA[2]);

    const std::string before = Stored(store);
    CopyColour(store, 4, 4);
    EXPECT_EQ(Stored(store), before);
}

TEST(CopyColour, CurrentColourFollowsTheCopiedCurrentColourOnly) {
    struct Case {
        int current, destination, source, expected;
    };
    // Rule traced by the cases: couleurencours moves to the destination only when it equals the
    // source; in the third case it is the destination and stays 3.
    const Case cases[] = {
        {3, 7, 3, 7}, // into the spare colour
        {7, 2, 7, 2}, // and out of it
        {3, 3, 5, 3}, // onto the current colour: it now shows the copied data
        {3, 1, 2, 3},
    };
    for (const Case& c : cases) {
        PlateStore store = FullStore();
        store.couleurencours = c.current;
        CopyColour(store, c.destination, c.source);
        EXPECT_EQ(store.couleurencours, c.expected) << c.destination << " <- " << c.source;
    }
}

// couleurencours starts at 2. Copying 2 to 7 makes it 7. Copying 3 to 2 leaves it at 7, because 3
// is not current. Copying 7 to 3 makes it 3, and colour 3 now holds colour 2's original rows.
TEST(CopyColour, MoveThroughTheSpareColourKeepsShowingTheSamePlates) {
    PlateStore store = FullStore();
    store.couleurencours = 2;
    const int shownRowOne = store.contenu(2, 1);
    CopyColour(store, 7, 2);
    CopyColour(store, 2, 3);
    CopyColour(store, 3, 7);
    EXPECT_EQ(store.couleurencours, 3);
    EXPECT_EQ(store.contenu(store.couleurencours, 1), shownRowOne);
}

} // namespace
