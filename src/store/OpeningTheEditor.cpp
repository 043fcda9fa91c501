#include "editor/EditedPlate.h"
#include "editor/FEdition.h"
#include "palette/FPR.h"
#include "shell/ScriptBridges.h"
#include "store/EditorPlacement.h"

namespace {
// The row being edited shows its marker.
void MarkRow(FPR& w, int n) {
    w.canvasTligne[n]->Visible = true;
    w.LabelTligne[n]->Visible = true;
}

// The editor comes to the row, ready and unchanged.
void LoadRow(FPR& w, int n) {
    MarkRow(w, n);
    w.preparerFedition();
    ActiverApp({std::string("Quillobanks")});
}

void EndOnRow(FPR& w, FEdition& editor, int n) {
    w.LigneFenetreEdition = n;
    w.changementfenetreedition = false;
    w.Refresh(true);
    editor.Refresh(true);
}
} // namespace

void FPR::Clicksurcanevas() {
    const int n = ligneencours;
    FEdition& editor = FEdition::instance();

    // A hidden editor opens whatever question is up (the Welcome window's too); an open one waits for it.
    if (!editor.Visible) {
        LoadRow(*this, n);
        editor.Show();
        // The tags stay on while the editor is open; 3 remembers they were on before.
        const bool tagsWereOn = EtatHT == 2;
        AfficherHT();
        if (tagsWereOn) EtatHT = 3;
        EndOnRow(*this, editor, n);
        return;
    }
    if (msgencours) return;
    if (changementfenetreedition) Modifiercontenu();
    if (LigneFenetreEdition == n) {
        editor.Close();
        return;
    }
    Actualiseraffichageligne(LigneFenetreEdition);
    LoadRow(*this, n);
    EndOnRow(*this, editor, n);
}

// The text-change handlers ignore what is set here.
void FPR::preparerFedition() {
    const int c = couleurencours;
    const int k = contenu(c, ligneencours);
    FEdition& editor = FEdition::instance();

    Preparationencours = true;
    if (!editor.Visible) {
        // An editor on screen stays where the user left it.
        const Point place = EditorPlaceBeside(Left, Top, Width);
        editor.Left = place.x;
        editor.Top = place.y;
    }
    editor.RectangleFond().FillColor = CouleurA[c];
    editor.RectangleFond().Left = -2;
    editor.LabelContenu().TextColor = CouleurB[c];
    if (encouleur[k]) {
        editor.TextArea1().BackColor = CouleurNom[k];
        editor.Rectangle1().FillColor = CouleurB[c];
        editor.Rectangle1().Visible = true;
    } else {
        editor.TextArea1().BackColor = CouleurB[c];
        editor.Rectangle1().Visible = false;
    }
    editor.TextArea0().Text = texteacopier[k];
    editor.LabelContenu().Visible = texteacopier[k].empty();
    editor.TextArea1().Text = nom[k];
    editor.Labelnom().Visible = nom[k].empty();

    DesensibiliserFPR();
    editor.autorisation = false;
    for (int i = 1; i <= kRows; ++i)
        canvasligne[i]->Enabled = true;
    Preparationencours = false;
}

// Does not redraw: the caller does.
void FPR::Modifiercontenu() {
    PutEditedPlate(FEdition::instance(), *this, contenu(couleurencours, LigneFenetreEdition));
    changementfenetreedition = false;
    Contenumodifie();
}

void FPR::FeditionClose() {
    for (int k = 1; k <= kColours; ++k)
        rectanglecouleur[k]->Enabled = true;
    for (int n = 1; n <= kRows; ++n) {
        rectangleTligne[n]->Enabled = true;
        canvasTligne[n]->Visible = false;
    }
    RectangleAide().Enabled = true;
    Actualiseraffichagegeneral();
}
