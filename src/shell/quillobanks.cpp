#include "shell/quillobanks.h"

#include "editor/FEdition.h"
#include "framework/System.h"
#include "palette/FPR.h"
#include "shell/FAccueil.h"
#include "shell/Fapropos.h"
#include "shell/Langues.h"
#include "shell/MenuBar1.h"
#include "shell/ScriptBridges.h"

namespace {

// The palette's Timer4 hides the program 750 ms from now, unless the Welcome window is up then.
void armHideTimer(FPR& palette) {
    palette.Timer4().Arm(Timer::ModeSingle, 750);
}

// A pointer on the palette's edge, right and bottom included, counts as inside.
bool pointerOutside(const FPR& palette) {
    return SystemMouseX() < palette.Left || palette.Left + palette.Width < SystemMouseX() ||
           SystemMouseY() < palette.Top || palette.Top + palette.Height < SystemMouseY();
}

} // namespace

quillobanks::quillobanks() {
    MenuBar = &MenuBar1::instance();
    AddMenuHandler("EditPaste", [this](int) { return EditPaste_Action(); });
    AddMenuHandler("MenuAPropos", [this](int index) { return MenuAPropos_Action(index); });
    AddMenuHandler("MenuAideA", [this](int) { return MenuAideA_Action(); });
    AddMenuHandler("menuAfficherHelptags", [this](int) { return menuAfficherHelptags_Action(); });
    AddMenuHandler("menucacherhelptags", [this](int) { return menucacherhelptags_Action(); });
    AddMenuHandler("QuillobanksPreferences", [this](int) { return QuillobanksPreferences_Action(); });
}

bool quillobanks::Event_CancelClose() {
    return false;
}

void quillobanks::Event_Open() {
    FPR& palette = FPR::instance();
    // The user was told at the load; the palette was never shown.
    if (palette.fichiernonlu) {
        Quit(1);
        return;
    }
    ActiverApp({"quillobanks"});
    palette.msgencours = false;
    armHideTimer(palette);
    palette.EtatHT = 0;
    // Created here in every run; its own Open switches the help tags on.
    FAccueil& welcome = FAccueil::instance();
    if (palette.NePas) {
        welcome.Visible = false;
    } else {
        welcome.Label1().Text = Langues::LLabelaccueil();
        welcome.ShowWithin(palette, -1);
        palette.msgencours = true;
    }
    palette.Visible = true;
}

void quillobanks::Event_Activate() {
    FPR& palette = FPR::instance();
    // The alert that the store could not be read brings the program forward: nothing of it is shown.
    if (palette.fichiernonlu) return;
    if (!palette.Visible) {
        palette.Visible = true;
        if (palette.FeditionAffichee) {
            FEdition::instance().Visible = true;
            palette.AfficherHT();
        } else {
            armHideTimer(palette);
        }
        palette.Refresh(true);
        FAccueil::instance().Refresh(true);
    } else if (palette.EtatHT == 0) {
        palette.CacherHT();
    } else if (pointerOutside(palette)) {
        palette.AfficherHT();
    }
}

void quillobanks::Event_Deactivate() {
    Fapropos::closeIfOpen();
    FPR::instance().CacherHT();
}

bool quillobanks::Event_HandleAppleEvent(const AppleEvent&, const std::string& eventClass,
                                         const std::string& eventID) {
    FPR& palette = FPR::instance();
    // No quitting from outside in the middle of a question.
    if (palette.msgencours) return true;
    if (!AsyncShiftKey() || !AsyncCommandKey() || eventClass != "aevt" || eventID != "quit") return false;
    // Shift-Command quit hides or shows the windows instead.
    if (palette.Visible) {
        palette.MasquerFenetres();
    } else {
        palette.Visible = true;
        if (palette.FeditionAffichee) {
            FEdition::instance().Visible = true;
            palette.Refresh(true);
            palette.AfficherHT();
            ActiverApp({"Quillobanks"});
        }
    }
    return true;
}

bool quillobanks::EditPaste_Action() {
    return false;
}

bool quillobanks::MenuAPropos_Action(int) {
    Fapropos::instance().Visible = true;
    return true;
}

bool quillobanks::MenuAideA_Action() {
    FPR::instance().AfficherAide();
    return true;
}

bool quillobanks::menuAfficherHelptags_Action() {
    FPR::instance().AfficherHT();
    return true;
}

bool quillobanks::menucacherhelptags_Action() {
    FPR::instance().CacherHT();
    return true;
}

bool quillobanks::QuillobanksPreferences_Action() {
    return true;
}
