/*
 * Redraws the palette for the current colour. Changercouleur sets the height from the colour's row
 * count and restyles the background, padlock, tabs, rows and lines. Actualiseraffichageligne
 * refreshes one row's fills and label, and Actualiseraffichagegeneral does every row and then
 * repaints.
 */
#include "interaction/PaletteHeight.h"
#include "interaction/RowLabelLook.h"
#include "palette/FPR.h"
#include "shell/Langues.h"
#include "shell/Pictures.h"

void FPR::Changercouleur() {
    const int c = couleurencours;

    // The program's own height: the snap must leave it alone.
    desensibiliserresize = true;
    Height = PaletteHeightForRows(nombreLignes[c]);
    desensibiliserresize = false;

    RectangleFond().FillColor = CouleurA[c];

    // This runs after the height change, so a locked colour pins its limits to the new height.
    if (Etatcadenas[c] == 0) verscadenas0();
    if (Etatcadenas[c] == 1) verscadenas1();

    // Every tab is reset and the colour swatches are hidden first, so that only the current tab
    // keeps a border.
    for (int k = 1; k <= kColours; ++k) {
        CanvasCouleur[k]->Visible = false;
        Rectangle& tab = *rectanglecouleur[k];
        tab.BorderWidth = 0;
        tab.FillColor = CouleurA[k];
        tab.Visible = true;
    }
    Rectangle& current = *rectanglecouleur[c];
    current.BorderWidth = 1;
    current.TopLeftColor = CouleurB[c];
    current.BottomRightColor = CouleurB[c];

    for (int n = 1; n <= kRows; ++n) {
        rectangleTligne[n]->Visible = true;
        RectangleDligne[n]->Visible = true;
        canvasTligne[n]->Visible = false;
        const int i = contenu(c, n);
        // A row whose content is in colour uses that content's own CouleurNom; any other row uses
        // the palette colour's CouleurB.
        const Color fill = encouleur[i] ? CouleurNom[i] : CouleurB[c];
        rectangleTligne[n]->FillColor = fill;
        RectangleDligne[n]->FillColor = fill;
        canvasligne[n]->Backdrop = triangleBlanc2();
    }

    LabelAide().TextColor = CouleurB[c];
    Line1().LineColor = CouleurB[c];
    Line2().LineColor = CouleurB[c];

    // The help tags are reapplied only while they are shown, because the current tab's tag has
    // moved.
    if (EtatHT == 2) AfficherHT();

    Timer6().Arm(Timer::ModeSingle, 1);
}

void FPR::Actualiseraffichageligne(int ligne) {
    const int c = couleurencours;
    const int i = contenu(c, ligne);

    canvasTligne[ligne]->Visible = false;

    // This uses the same fill rule as Changercouleur, so a single-row refresh matches a full
    // redraw.
    const Color fill = encouleur[i] ? CouleurNom[i] : CouleurB[c];
    RectangleDligne[ligne]->FillColor = fill;
    rectangleTligne[ligne]->FillColor = fill;

    Label& label = *LabelTligne[ligne];
    // The empty-label text is passed in so LookOfRow can use it for a row with nothing to show.
    const RowLabelLook look = LookOfRow(nom[i], texteacopier[i], Langues::LLabelvide());
    label.TextAlign = Label::AlignCenter;
    label.TextSize = look.textSize;
    label.TextColor = look.textColor;
    label.Text = look.text;
    label.Italic = look.italic;
}

void FPR::Actualiseraffichagegeneral() {
    for (int n = 1; n <= kRows; ++n)
        Actualiseraffichageligne(n);
    // The repaint erases the background after all rows have been updated.
    Refresh(true);
}
