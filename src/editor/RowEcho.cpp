#include "editor/EditedPlate.h"
#include "editor/FEdition.h"
#include "interaction/RowLabelLook.h"
#include "palette/FPR.h"
#include "shell/Langues.h"
#include "store/StoreQuestions.h"
#include "store/WhatAPlateHolds.h"

namespace {
// The row shows the edit as the palette would show the stored plate; the plate itself waits for the
// commit. The editor's own filling is not an edit. A field past what a plate holds is cut first, and that
// change is the one echoed.
void EchoOnRow(FEdition& ed, TextArea& field, Label& placeholder) {
    FPR& w = FPR::instance();
    if (!ed.Visible || w.Preparationencours) return;
    if (std::string kept = WhatAPlateHolds(field.Text); kept.size() < field.Text->size()) {
        field.Text = std::move(kept);
        TellInFront(w, Langues::LMSGTexteCoupe());
        return;
    }
    placeholder.Visible = false;
    MarkEdited(w);
    const RowLabelLook look = LookOfRow(ed.TextArea1().Text, ed.TextArea0().Text, Langues::LLabelvide());
    Label& label = *w.LabelTligne[w.LigneFenetreEdition];
    label.Text = look.text;
    label.TextColor = look.textColor;
    label.Italic = look.italic;
    label.TextSize = look.textSize;
}
} // namespace

void FEdition::TextArea1_TextChange() {
    EchoOnRow(*this, TextArea1(), Labelnom());
}

void FEdition::TextArea0_TextChange() {
    EchoOnRow(*this, TextArea0(), LabelContenu());
}
