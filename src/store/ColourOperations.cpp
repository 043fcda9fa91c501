#include "framework/System.h"
#include "palette/FPR.h"
#include "shell/Langues.h"
#include "shell/ScriptBridges.h"
#include "store/Emptying.h"
#include "store/GridMoves.h"
#include "store/StoreQuestions.h"

namespace {
const std::string kProgram = "Quillobanks";

void SelectColour(FPR& w, int tab) {
    w.couleurencours = tab;
    w.Contenumodifie();
    w.Changercouleur();
    w.Actualiseraffichagegeneral();
    w.etatedition = FPR::Idle;
    w.SurvolRectangleCouleur();
}

// The tab's picture marks it while the lock question or the picker is up.
void Recolour(FPR& w, int tab) {
    w.CanvasCouleur[tab]->Visible = true;
    bool allowed = true;
    if (w.Etatcadenas[tab] == 1) {
        ActiverApp({kProgram});
        w.DesensibiliserFPRlight();
        allowed = AskLockQuestion(w, Langues::LMSGSurModifierCouleur(), Langues::LMSGModifier());
        w.Timer7().Arm(Timer::ModeSingle, 1);
    }
    if (allowed) {
        ActiverApp({kProgram});
        // A cancelled picker leaves the colour as it was; the tint and the display are redone all the same.
        Color colour = w.CouleurA[tab];
        w.DesensibiliserFPRlight();
        w.msgencours = true;
        SelectColor(colour, "Select a Color");
        w.msgencours = false;
        w.Timer7().Arm(Timer::ModeSingle, 1);
        w.CouleurA[tab] = colour;
        w.Contenumodifie();
        w.CalculercouleurB(tab);
        w.etatedition = FPR::Idle;
        w.Changercouleur();
        w.etatedition = FPR::Idle;
    }
    w.CanvasCouleur[tab]->Visible = false;
    if (w.EtatHT == 1) MasquerQuillobanks({});
}

// Only the current colour can be emptied, so only its tab brings the trash, in the padlock's place.
void GrabTab(FPR& w, int tab) {
    // The grab ends the tab's hover: the grabbed tab is hidden and never sees the pointer leave, so its
    // delay and Shift watcher would bring the hand back after the drag, wherever the pointer is.
    w.Timer3().Mode = Timer::ModeOff;
    w.Timer10().Mode = Timer::ModeOff;
    w.RectangleCouleurDepart = tab;
    w.MouseCursor = Cursor::ClosedHand;
    Rectangle& ghost = w.RectangleBidon();
    if (tab == w.couleurencours) {
        ghost.BorderWidth = 1;
        w.CanvasCorbeille().Visible = true;
        w.CanvasCadenas().Visible = false;
        w.LabelAide().Visible = false;
    } else {
        ghost.BorderWidth = 0;
    }
    ghost.FillColor = w.CouleurA[tab];
    w.CarreBidon = ghost;
    ghost.Left = w.rectanglecouleur[tab]->Left.get();
    ghost.Top = w.rectanglecouleur[tab]->Top.get();
    // The trash hides the ghost square when a drag passes over it; each drag shows it again.
    ghost.Visible = true;
    w.etatedition = FPR::ColourMoving;
}
} // namespace

// The pressed tab is the one under the pointer, so it names the tab the pointer would.
void FPR::ClicksurRectangleCouleur(int onglet) {
    if (!FprSensible) return;
    if (etatedition == Idle) {
        if (onglet != couleurencours)
            SelectColour(*this, onglet);
        else
            Recolour(*this, onglet);
    } else if (etatedition == ColourHandReady) {
        GrabTab(*this, onglet);
    }
}

void FPR::DeplacerCouleur() {
    MoveColour(RectangleCouleurDepart, RectangleCouleurArrivee,
               [this](int destination, int source) { RecopierCouleur(destination, source); });
    Contenumodifie();
    Changercouleur();
    Actualiseraffichagegeneral();
}

// The emptied tab stays white for a second (Timer9); the new row count shows with that redraw.
void FPR::ViderCouleur() {
    const int k = RectangleCouleurDepart;
    ActiverApp({kProgram});
    bool accepted;
    if (Etatcadenas[k] == 1) {
        accepted = AskLockQuestion(*this, Langues::LMSGViderCouleur(), Langues::LMSGVider());
    } else {
        MessageDialog question;
        question.Message = Langues::LMSGVoulezvous();
        question.Explanation = Langues::LMSGToussesContenus();
        question.ActionButton.Caption = Langues::LMSGVider();
        question.CancelButton.Caption = Langues::LMSGAnnuler();
        question.CancelButton.Visible = true;
        accepted = AskClearingSoon(*this, question);
    }
    Rectangle& tab = *rectanglecouleur[k];
    if (accepted) {
        EmptyColour(*this, k);
        Contenumodifie();
        tab.FillColor = RGB(0xFF, 0xFF, 0xFF);
        Timer9().Arm(Timer::ModeSingle, 1000);
        tab.Visible = true;
        tab.Top = 10;
        MouseCursor = Cursor::StandardPointer;
        Actualiseraffichagegeneral();
    }
    tab.Visible = true;
    Timer7().Arm(Timer::ModeSingle, 1);
    if (EtatHT == 1) MasquerQuillobanks({});
}

void FPR::Timer9_Action() {
    rectanglecouleur[RectangleCouleurDepart]->FillColor = CouleurA[RectangleCouleurDepart];
    Timer9().Mode = Timer::ModeOff;
    Changercouleur();
}
