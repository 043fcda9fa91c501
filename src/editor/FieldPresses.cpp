#include "editor/EditedPlate.h"
#include "editor/FEdition.h"
#include "framework/MessageDialog.h"
#include "framework/System.h"
#include "palette/FPR.h"
#include "shell/Langues.h"
#include "store/StoreQuestions.h"

namespace {
// A plate of a locked colour is changed only once the user agreed, and agreeing holds until the
// editor is filled again.
bool MayChangePlate(FEdition& ed) {
    FPR& w = FPR::instance();
    if (w.Etatcadenas[w.couleurencours] != 1 || ed.autorisation) return true;
    MessageDialog question;
    question.Message = Langues::LMSGCetteCouleur();
    question.Explanation = Langues::LMSGSurModifierPlateau();
    question.ActionButton.Caption = Langues::LMSGModifier();
    question.CancelButton.Caption = Langues::LMSGNepasmodifier();
    question.CancelButton.Visible = true;
    question.CancelButton.Default = true;
    question.Icon = DialogIcon::Caution;
    if (AskClearingSoon(w, question)) ed.autorisation = true;
    return ed.autorisation;
}

// A refusal leaves both fields read-only, so nothing can be typed into the plate.
void PressInField(FEdition& ed, Label& placeholder) {
    const bool allowed = MayChangePlate(ed);
    if (allowed) placeholder.Visible = false;
    ed.TextArea1().ReadOnly = !allowed;
    ed.TextArea0().ReadOnly = !allowed;
}

// The name field, the row's plate body and its edit-button frame show the plate's colour.
void ShowPlateColour(FEdition& ed, FPR& w, Color colour) {
    ed.TextArea1().BackColor = colour;
    w.rectangleTligne[w.LigneFenetreEdition]->FillColor = colour;
    w.RectangleDligne[w.LigneFenetreEdition]->FillColor = colour;
}
} // namespace

// The presses return False so that the field still gets its caret, selection and focus.
bool FEdition::TextArea1_MouseDown(int, int) {
    PressInField(*this, Labelnom());
    return false;
}

bool FEdition::TextArea0_MouseDown(int, int) {
    PressInField(*this, LabelContenu());
    return false;
}

// Choosing the colour the plate already has still makes it an own colour.
bool FEdition::Canvas1_MouseDown(int, int) {
    if (MayChangePlate(*this)) {
        FPR& w = FPR::instance();
        Color chosen = TextArea1().BackColor;
        w.msgencours = true;
        const bool picked = SelectColor(chosen, "Select a Color");
        w.Timer11().Arm(Timer::ModeSingle, 1);
        if (picked) {
            Rectangle1().FillColor = w.CouleurB[w.couleurencours];
            Rectangle1().Visible = true;
            ShowPlateColour(*this, w, chosen);
            MarkEdited(w);
        }
    }
    TextArea2().SetFocus();
    return false;
}

bool FEdition::Rectangle1_MouseDown(int, int) {
    if (MayChangePlate(*this)) {
        FPR& w = FPR::instance();
        ShowPlateColour(*this, w, w.CouleurB[w.couleurencours]);
        Rectangle1().Visible = false;
        MarkEdited(w);
    }
    TextArea2().SetFocus();
    return false;
}
