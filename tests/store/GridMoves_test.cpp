#include "store/GridMoves.h"
#include "store/PlateCopy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Colour 2 shows plates 101..125 on rows 1..25; returns rows 1..8 as plate numbers minus 100.
std::vector<int> MovedRows(int from, int insertion) {
    PlateStore store;
    for (int r = 1; r <= 26; ++r)
        store.contenu(2, r) = r <= 25 ? 100 + r : 0;
    MovePlate(store, 2, from, insertion);
    std::vector<int> rows;
    for (int r = 1; r <= 8; ++r)
        rows.push_back(store.contenu(2, r) - 100);
    return rows;
}

TEST(GridMoves, MovePlateInsertsBeforeTheTargetRow) {
    struct Case {
        int from, insertion;
        std::vector<int> rows;
    };
    const Case cases[] = {
        {2, 5, {1, 3, 4, 2, 5, 6, 7, 8}}, // down: lands on the row above the insertion point
        {5, 2, {1, 5, 2, 3, 4, 6, 7, 8}}, // up: lands on the insertion point
        {3, 7, {1, 2, 4, 5, 6, 3, 7, 8}}, // after the last of 6 rows
        {3, 3, {1, 2, 3, 4, 5, 6, 7, 8}}, // its own row
        {3, 4, {1, 2, 3, 4, 5, 6, 7, 8}}, // right below itself
        {1, 9, {2, 3, 4, 5, 6, 7, 8, 1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MovedRows(c.from, c.insertion), c.rows) << c.from << "->" << c.insertion;
}

TEST(GridMoves, MovePlateTouchesOnlyTheRowsBetweenAndKeepsTheSpare) {
    PlateStore store;
    for (int c = 1; c <= 7; ++c)
        for (int r = 1; r <= 26; ++r)
            store.contenu(c, r) = c * 100 + r;
    store.nom[102] = "kept";
    MovePlate(store, 1, 25, 24);
    EXPECT_EQ(store.contenu(1, 24), 125);
    EXPECT_EQ(store.contenu(1, 25), 124);
    EXPECT_EQ(store.contenu(1, 26), 125) << "the spare row keeps the moved plate";
    EXPECT_EQ(store.contenu(1, 23), 123);
    EXPECT_EQ(store.contenu(2, 25), 225) << "another colour";
    EXPECT_EQ(store.nom[102], "kept");
}

// Six colours told apart by their row counts 1..6 (A..F); returns the order of the tabs and which is current.
struct ColourOrder {
    std::string tabs;
    int current;
};

ColourOrder MovedColours(int from, int insertion, int current) {
    PlateStore store;
    for (int c = 1; c <= 6; ++c) {
        store.nombreLignes[c] = c;
        store.contenu(c, 26) = c;
    }
    store.couleurencours = current;
    MoveColour(from, insertion, [&](int destination, int source) { CopyColour(store, destination, source); });
    ColourOrder order{"", store.couleurencours};
    for (int c = 1; c <= 6; ++c) {
        order.tabs += static_cast<char>('A' + store.nombreLignes[c] - 1);
        EXPECT_EQ(store.contenu(c, 26), store.nombreLignes[c]) << "the grid column moves with its colour";
    }
    return order;
}

TEST(GridMoves, MoveColourPutsTheGrabbedColourBeforeTheInsertionTabAndTheCurrentFollowsItsData) {
    struct Case {
        int from, insertion, current;
        const char* tabs;
        int currentAfter;
    };
    const Case cases[] = {
        {2, 5, 1, "ACDBEF", 1}, {5, 2, 1, "AEBCDF", 1},
        {2, 3, 1, "ABCDEF", 1}, {2, 2, 1, "ABCDEF", 1}, // no move
        {2, 7, 1, "ACDEFB", 1}, {4, 1, 6, "DABCEF", 6}, // to the ends
        {5, 3, 2, "ABECDF", 2},                         // the current colour is not in the way
        {2, 5, 2, "ACDBEF", 4}, {5, 2, 5, "AEBCDF", 2}, // the current colour is the one moved
        {2, 5, 3, "ACDBEF", 2}, {5, 2, 4, "AEBCDF", 5}, // the current colour shifts one place
    };
    for (const Case& c : cases) {
        const ColourOrder order = MovedColours(c.from, c.insertion, c.current);
        EXPECT_EQ(order.tabs, c.tabs) << c.from << "->" << c.insertion;
        EXPECT_EQ(order.current, c.currentAfter) << c.from << "->" << c.insertion << " current " << c.current;
    }
}

TEST(GridMoves, MoveColourWritesOnlyTheSpareAndTheColoursItCrosses) {
    std::vector<int> written;
    MoveColour(2, 5, [&](int destination, int) { written.push_back(destination); });
    EXPECT_EQ(written, (std::vector<int>{7, 2, 3, 4}));
    written.clear();
    MoveColour(5, 2, [&](int destination, int) { written.push_back(destination); });
    EXPECT_EQ(written, (std::vector<int>{7, 5, 4, 3, 2}));
}

} // namespace
