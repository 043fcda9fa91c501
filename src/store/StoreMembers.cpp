/*
 * Palette members that hand their work to the tint and copy helpers; copying a colour also
 * repaints the destination's swatch.
 */
#include "palette/FPR.h"
#include "store/LightTint.h"
#include "store/PlateCopy.h"

void FPR::CalculercouleurB(int couleur) {
    CouleurB[couleur] = LightTint(CouleurA[couleur]);
}

void FPR::RecopierContenu(int destination, int source) {
    CopyPlate(*this, destination, source);
}

void FPR::RecopierCouleur(int destination, int source) {
    CopyColour(*this, destination, source);
    rectanglecouleur[destination]->FillColor = CouleurA[destination];
}
