#include "editor/FEdition.h"
#include "palette/FPR.h"
#include "shell/Langues.h"
#include "shell/ScriptBridges.h"
#include "store/DroppedTextName.h"
#include "store/Emptying.h"
#include "store/RoomInTheStore.h"
#include "store/StoreQuestions.h"
#include "store/WhatAPlateHolds.h"

namespace {
// The palette steps forward and stops taking drops before anything is asked.
void ReadyForQuestion(FPR& w) {
    ActiverApp({std::string("Quillobanks")});
    w.DesensibiliserFPRlight();
}

// A locked colour asks whatever the plate holds, and its consent also covers replacing it.
bool ConsentToDrop(FPR& w, int plate, const std::string& newName) {
    if (w.Etatcadenas[w.couleurencours] == 1) {
        ReadyForQuestion(w);
        return AskLockQuestion(w, Langues::LMSGSurModifierPlateau(), Langues::LMSGModifier());
    }
    if (!HoldsNameOrText(w, plate)) return true;
    ReadyForQuestion(w);
    return AskReplaceQuestion(w, w.nom[plate], newName);
}
} // namespace

void FPR::Timer5_Action() {
    NouveauDrop();
}

void FPR::NouveauDrop() {
    if (!FprSensible) return;
    const std::string text = WhatAPlateHolds(Textdrope);
    const bool cut = text.size() < Textdrope.size();
    const std::string name = NameFromDroppedText(text);
    const int plate = contenu(couleurencours, lignedropee);

    canvasTligne[lignedropee]->Visible = true;
    if (TheStoreHasRoom(*this, plate, name.size() + text.size()) && ConsentToDrop(*this, plate, name)) {
        texteacopier[plate] = text;
        nom[plate] = name;
        Contenumodifie();
        Actualiseraffichageligne(lignedropee);
        // Set as edits on purpose: the editor marks them as changes and shows them on the row.
        FEdition* editor = FEdition::ifOpen();
        if (editor != nullptr && editor->Visible && lignedropee == ligneencours) {
            editor->TextArea0().Text = texteacopier[plate];
            editor->TextArea1().Text = nom[plate];
            editor->Refresh(true);
        }
        if (cut) TellInFront(*this, Langues::LMSGTexteCoupe());
    }

    // Whatever the answer: the drag's source application gets the front back.
    canvasTligne[lignedropee]->Visible = false;
    Timer7().Arm(Timer::ModeSingle, 1);
    MasquerQuillobanks({});
}
