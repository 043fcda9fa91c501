#include "editor/EditedPlate.h"

#include "editor/FEdition.h"
#include "palette/FPR.h"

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
