#include "editor/FEdition.h"
#include "framework/System.h"
#include "palette/FPR.h"
#include "shell/ScriptBridges.h"

// Escape, or Command with a lower-case w; the key always goes on to the field.
bool FEdition::Event_KeyDown(const std::string& key) {
    if (!key.empty() && (key[0] == 27 || (key[0] == 'w' && AsyncCommandKey()))) Close();
    return false;
}

// Every road out of the editor passes here, quitting included: a pending edit reaches the plate before
// the palette saves.
bool FEdition::Event_CancelClose(bool) {
    FPR& w = FPR::instance();
    if (w.changementfenetreedition) w.Modifiercontenu();
    return false;
}

// The rows show the stored plates again, in place of the live edits.
void FEdition::Event_Close() {
    FPR& w = FPR::instance();
    w.Changercouleur();
    w.Actualiseraffichagegeneral();
    w.ResensibiliserFPR();
    MasquerQuillobanks({});
    w.CacherHT();
}
