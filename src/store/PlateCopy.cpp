/*
 * Copies one pool record's fields, or one colour's settings and grid column, onto another slot.
 */
#include "store/PlateCopy.h"

void CopyPlate(PlateStore& store, int destination, int source) {
    store.texteacopier[destination] = store.texteacopier[source];
    store.nom[destination] = store.nom[source];
    store.encouleur[destination] = store.encouleur[source];
    store.CouleurNom[destination] = store.CouleurNom[source];
}

void CopyColour(PlateStore& store, int destination, int source) {
    store.nombreLignes[destination] = store.nombreLignes[source];
    store.CouleurA[destination] = store.CouleurA[source];
    store.CouleurB[destination] = store.CouleurB[source];
    store.Etatcadenas[destination] = store.Etatcadenas[source];
    // Copying colour 3 onto spare 7 while 3 is current makes 7 current; copying 7 back later
    // carries it on again.
    if (store.couleurencours == source) store.couleurencours = destination;
    // Includes the spare row 26.
    for (int r = 1; r <= PlateStore::kRows + 1; ++r)
        store.contenu(destination, r) = store.contenu(source, r);
}
