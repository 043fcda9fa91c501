/*
 * Handles three plate operations on the palette's rows, each from a start place to an arrival
 * place: reordering rows within a colour, dropping one plate's contents onto another, and emptying
 * a plate. A padlocked current colour asks first. Every path, a refusal included, ends in the same
 * redraw and timer.
 */
#include "palette/FPR.h"
#include "shell/Langues.h"
#include "shell/ScriptBridges.h"
#include "store/Emptying.h"
#include "store/GridMoves.h"
#include "store/RoomInTheStore.h"
#include "store/StoreQuestions.h"

namespace {
bool AskPlateLockQuestion(FPR& w, const std::string& explanation, const std::string& actionCaption) {
    w.MouseCursor = Cursor::StandardPointer;
    return AskLockQuestion(w, explanation, actionCaption);
}

// On every path, a refusal included: the palette is re-enabled once the release has been handled.
void EndOfPlateOperation(FPR& w) {
    w.Changercouleur();
    w.Actualiseraffichagegeneral();
    w.Timer7().Arm(Timer::ModeSingle, 1);
    w.Refresh(true);
}
} // namespace

void FPR::DeplacerPlateau() {
    const int c = couleurencours;
    // A plate dropped on its own row moves nothing, and nothing is asked.
    if (LigneArrivee != LigneDepart &&
        (Etatcadenas[c] != 1 ||
         AskPlateLockQuestion(*this, Langues::LMSGSurModifierOrdre(), Langues::LMSGModifier()))) {
        MovePlate(*this, c, LigneDepart, LigneArrivee);
        Contenumodifie();
    }
    EndOfPlateOperation(*this);
}

// Row 26, below the last of 25 rows, is the spare row: it holds no plate of its own, so nothing is
// copied there.
void FPR::Deposercontenu() {
    const bool ontoItself = CouleurDepart == CouleurArrivee && LigneDepart == LigneArrivee;
    if (!ontoItself && LigneArrivee >= 1 && LigneArrivee <= kRows) {
        const int source = contenu(CouleurDepart, LigneDepart);
        const int target = contenu(CouleurArrivee, LigneArrivee);
        // The room asked for is the source's name plus its text in bytes, with the target record
        // passed along.
        bool allowed = TheStoreHasRoom(*this, target, nom[source].size() + texteacopier[source].size());
        // A padlocked current colour asks the lock question in place of the replace question. Only
        // an unlocked drop onto a plate with a name or text asks before replacing.
        if (allowed && Etatcadenas[couleurencours] == 1)
            allowed = AskPlateLockQuestion(*this, Langues::LMSGSurModifierPlateau(), Langues::LMSGModifier());
        else if (allowed && HoldsNameOrText(*this, target)) {
            ActiverApp({std::string("Quillobanks")});
            DesensibiliserFPR();
            allowed = AskReplaceQuestion(*this, nom[target], nom[source]);
        }
        if (allowed) {
            RecopierContenu(target, source);
            Contenumodifie();
        }
    }
    EndOfPlateOperation(*this);
}

void FPR::Viderleplateau() {
    const int plate = contenu(CouleurDepart, LigneDepart);
    // A blank plate is emptied without a question, even under a padlock. Its stored colour becomes
    // the current colour's CouleurB.
    if (Etatcadenas[couleurencours] != 1 || IsBlank(*this, plate) ||
        AskPlateLockQuestion(*this, Langues::LMSGSurViderPlateau(), Langues::LMSGVider())) {
        EmptyPlate(*this, plate, CouleurB[couleurencours]);
        Contenumodifie();
    }
    EndOfPlateOperation(*this);
}
