/*
 * Reorders a colour's grid column or the colour table by rotation: the moved item is parked in a
 * spare cell, the items between shift one place toward the slot it left, and the parked item lands
 * just before the insertion point.
 */
#include "store/GridMoves.h"

void MovePlate(PlateStore& store, int colour, int from, int insertion) {
    constexpr int spare = PlateStore::kRows + 1;
    if (insertion == from) return;
    store.contenu(colour, spare) = store.contenu(colour, from);
    if (from < insertion) {
        for (int i = from; i <= insertion - 2; ++i)
            store.contenu(colour, i) = store.contenu(colour, i + 1);
        // From 2 before 5, rows 3 and 4 move up to rows 2 and 3, and the plate lands on row 4.
        store.contenu(colour, insertion - 1) = store.contenu(colour, spare);
    } else {
        for (int i = from; i >= insertion + 1; --i)
            store.contenu(colour, i) = store.contenu(colour, i - 1);
        store.contenu(colour, insertion) = store.contenu(colour, spare);
    }
}

void MoveColour(int from, int insertion, const std::function<void(int destination, int source)>& copy) {
    constexpr int spare = PlateStore::kColours + 1;
    if (insertion == from) return;
    copy(spare, from);
    if (from < insertion) {
        for (int i = from; i <= insertion - 2; ++i)
            copy(i, i + 1);
        copy(insertion - 1, spare);
    } else {
        for (int i = from; i >= insertion + 1; --i)
            copy(i, i - 1);
        copy(insertion, spare);
    }
}
