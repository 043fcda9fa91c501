#include "framework/System.h"
#include "interaction/DragGeometry.h"
#include "interaction/DragSteps.h"
#include "palette/FPR.h"
#include "shell/Pictures.h"

namespace {
int GrabbedBodyMiddle(const FPR& w) {
    return w.rectangleTligne[w.ligneencours]->Top + 10;
}

void GhostFollows(FPR& w, int x, int y) {
    w.labelbidon().Top = y - 10;
    w.labelbidon().Left = x - w.DecalageX;
}

// Once per entry into another colour's tab: the palette shows that colour, the line keeps the grabbed
// plate's own colour, and back on the starting colour a move-like copy hides the grabbed row again.
void SwitchColourUnderPointer(FPR& w, int x, int y) {
    if (y <= 10 || y >= 30) return;
    for (int i = 1; i <= PlateStore::kColours; ++i) {
        const int left = 30 * (i - 1) + 10;
        if (x <= left || x >= left + 20 || w.couleurencours == i) continue;
        w.couleurencours = i;
        w.Changercouleur();
        const int grabbed = w.contenu(w.CouleurDepart, w.ligneencours);
        if (w.encouleur[grabbed]) w.Line1().LineColor = w.CouleurNom[grabbed];
        w.Actualiseraffichagegeneral();
        if (i == w.CouleurDepart && !AsyncOptionKey()) {
            w.rectangleTligne[w.ligneencours]->Visible = false;
            w.RectangleDligne[w.ligneencours]->Visible = false;
        }
    }
}
} // namespace

// The two insertion points around the grabbed plate leave it where it is: the line then runs through it.
void DragPlateMove(FPR& w) {
    const int x = w.MouseX();
    const int y = w.MouseY();
    w.PositionCorbeille = false;
    w.lignecurseur = RowUnderPointer(y, w.nombreLignes[w.couleurencours]);
    if (OnTrash(x, y, w.Height)) {
        MoveLine1To(w, -30);
        w.CanvasCorbeille().Backdrop = corbeilleAB();
        w.labelbidon().Top = -30;
        w.PositionCorbeille = true;
        return;
    }
    w.CanvasCorbeille().Backdrop = corbeilleAT();
    const int own = w.ligneencours;
    const bool sameColour = w.couleurencours == w.CouleurDepart;
    const bool staysPut = AsyncOptionKey() ? w.lignecurseur == own && y - w.rectangleTligne[own]->Top > 10
                                           : w.lignecurseur == own || w.lignecurseur == own + 1;
    MoveLine1To(w, sameColour && staysPut ? GrabbedBodyMiddle(w) : w.lignecurseur * 30 + 5);
    GhostFollows(w, x, y);
}

// The line shows the target plate. Where it runs through the grabbed plate itself, the target becomes
// that plate, so that letting go there copies nothing, as the line shows.
void DragPlateCopy(FPR& w) {
    const int x = w.MouseX();
    const int y = w.MouseY();
    SwitchColourUnderPointer(w, x, y);
    w.lignecurseur = RowUnderPointer(y, w.nombreLignes[w.couleurencours]);
    int lineY = w.lignecurseur * 30 + 20;
    const int own = w.ligneencours;
    if (!AsyncOptionKey() && w.couleurencours == w.CouleurDepart &&
        (w.lignecurseur == own || w.lignecurseur == own + 1)) {
        lineY = GrabbedBodyMiddle(w);
        w.lignecurseur = own;
    }
    // Let go out there, the copy still goes to the row it is bounded to.
    if (FarOutside(x, y, w.Height)) lineY = -30;
    MoveLine1To(w, lineY);
    GhostFollows(w, x, y);
}

void ReleasePlateMove(FPR& w) {
    w.LigneArrivee = w.lignecurseur;
    w.DesensibiliserFPRlight();
    if (w.PositionCorbeille)
        w.Viderleplateau();
    else
        w.DeplacerPlateau();
    PutTrashAway(w);
    w.Changercouleur();
    w.Actualiseraffichagegeneral();
}

void ReleasePlateCopy(FPR& w) {
    w.LigneArrivee = w.lignecurseur;
    w.CouleurArrivee = w.couleurencours;
    w.Refresh(true);
    w.MouseCursor = Cursor::StandardPointer;
    w.DesensibiliserFPRlight();
    w.Deposercontenu();
}
