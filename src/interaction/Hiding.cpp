#include "editor/FEdition.h"
#include "palette/FPR.h"
#include "shell/FAccueil.h"
#include "shell/Pictures.h"
#include "shell/ScriptBridges.h"

// The palette stays a window of the program: only the windows are hidden, and the program steps back.
void FPR::MasquerFenetres() {
    FEdition& editor = FEdition::instance();
    FeditionAffichee = editor.Visible;
    editor.Hide();
    Hide();
    MasquerQuillobanks({});
}

bool FPR::CanvasminiA_MouseDown(int, int) {
    if (msgencours) return true;
    FPR::instance().MasquerFenetres();
    return false;
}

void FPR::CanvasminiA_MouseEnter() {
    CanvasminiA().Backdrop = miniA();
}

void FPR::CanvasminiA_MouseExit() {
    CanvasminiA().Backdrop = MiniB2();
}

// Asking an absent Welcome window whether it shows must not create it: its creation would turn the
// help tags on.
void FPR::Timer4_Action() {
    Timer4().Mode = Timer::ModeOff;
    FAccueil* welcome = FAccueil::ifOpen();
    if (welcome == nullptr || !welcome->Visible) MasquerQuillobanks({});
}
