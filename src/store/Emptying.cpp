/*
 * Tests plates for content and clears a single plate or a whole colour's rows in a PlateStore.
 */
#include "store/Emptying.h"

bool HoldsNameOrText(const PlateStore& store, int plate) {
    return !store.nom[plate].empty() || !store.texteacopier[plate].empty();
}

// A plate is blank only with no name, no text and encouleur false.
bool IsBlank(const PlateStore& store, int plate) {
    return !HoldsNameOrText(store, plate) && !store.encouleur[plate];
}

void EmptyPlate(PlateStore& store, int plate, Color tint) {
    store.nom[plate].clear();
    store.texteacopier[plate].clear();
    store.encouleur[plate] = false;
    store.CouleurNom[plate] = tint;
}

void EmptyColour(PlateStore& store, int colour) {
    // Clears each of the colour's kRows plates, found through contenu; unlike EmptyPlate, it
    // leaves their CouleurNom tints alone.
    for (int r = 1; r <= PlateStore::kRows; ++r) {
        const int plate = store.contenu(colour, r);
        store.encouleur[plate] = false;
        store.nom[plate].clear();
        store.texteacopier[plate].clear();
    }
    // Opens the padlock and sets the row count back to 6.
    store.Etatcadenas[colour] = 0;
    store.nombreLignes[colour] = 6;
}
