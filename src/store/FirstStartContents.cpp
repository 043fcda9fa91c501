/*
 * Builds the first-start store: every plate is emptied, each colour's grid column gets its own run
 * of 25 pool records, shows six rows, takes CouleurA from CouleurO and has its padlock off, and
 * colour 1 gets two sample plates.
 */
#include "store/FirstStartContents.h"

void ApplyFirstStartContents(PlateStore& store, const std::string& firstSampleName,
                             const std::string& secondSampleName) {
    for (int i = 1; i <= PlateStore::kPlates; ++i) {
        store.nom[i].clear();
        store.texteacopier[i].clear();
        store.encouleur[i] = false;
        store.CouleurNom[i] = Color();
    }
    for (int c = 1; c <= PlateStore::kColours; ++c) {
        for (int r = 1; r <= PlateStore::kRows; ++r)
            store.contenu(c, r) = PlateStore::kRows * (c - 1) + r;
        store.nombreLignes[c] = 6;
        store.CouleurA[c] = store.CouleurO[c];
        store.Etatcadenas[c] = 0;
    }
    store.nom[1] = firstSampleName;
    store.texteacopier[1] = "\rDoctor Ansel P. Brill\r221b Baker Street\rLondon";
    store.nom[2] = secondSampleName;
    store.texteacopier[2] = "XXXX XXXX XXXX XXXX (Ha! Ha!)";
    store.couleurencours = 1;
    store.NePas = false;
}
