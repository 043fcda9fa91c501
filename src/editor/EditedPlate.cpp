/*
 * PutEditedPlate writes the editor's fields into one plate. StoreAsSaved lends the palette's store
 * the editor's uncommitted plate for as long as it lives, by swapping that plate's four fields
 * with a side store and swapping them back when it is destroyed.
 */
#include "editor/EditedPlate.h"

#include "editor/FEdition.h"
#include "palette/FPR.h"

#include <utility>

void PutEditedPlate(const FEdition& editor, PlateStore& store, int plate) {
    store.texteacopier[plate] = editor.TextArea0().Text;
    store.encouleur[plate] = editor.Rectangle1().Visible;
    if (store.encouleur[plate]) store.CouleurNom[plate] = editor.TextArea1().BackColor;
    store.nom[plate] = editor.TextArea1().Text;
}

void MarkEdited(FPR& palette) {
    palette.changementfenetreedition = true;
    palette.Contenumodifie();
}

StoreAsSaved::StoreAsSaved(FPR& palette) : store_(palette) {
    const FEdition* editor = FEdition::ifOpen();
    // With no open editor or no pending change, plate_ stays 0, so the destructor swaps nothing.
    if (editor == nullptr || !palette.changementfenetreedition) return;
    plate_ = palette.contenu(palette.couleurencours, palette.LigneFenetreEdition);
    // A plate without an own colour keeps the colour it had.
    other_.CouleurNom[plate_] = palette.CouleurNom[plate_];
    PutEditedPlate(*editor, other_, plate_);
    SwapPlate();
}

StoreAsSaved::~StoreAsSaved() {
    if (plate_ != 0) SwapPlate();
}

// Each swap undoes the one before, so a second call restores the store exactly.
void StoreAsSaved::SwapPlate() {
    std::swap(store_.nom[plate_], other_.nom[plate_]);
    std::swap(store_.texteacopier[plate_], other_.texteacopier[plate_]);
    std::swap(store_.encouleur[plate_], other_.encouleur[plate_]);
    std::swap(store_.CouleurNom[plate_], other_.CouleurNom[plate_]);
}
