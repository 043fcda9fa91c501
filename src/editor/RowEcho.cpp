#include "editor/EditedPlate.h"
#include "editor/FEdition.h"
#include "interaction/RowLabelLook.h"
#include "palette/FPR.h"
#include "shell/Langues.h"
#include "store/PlateStore.h"
#include "store/RoomInTheStore.h"
#include "store/StoreQuestions.h"
#include "store/WhatAPlateHolds.h"

#include <algorithm>

namespace {
// A field past what a plate holds, or past what the store has room for beside the other field, is cut, and
// the user told which bound cut it; true when it was.
bool CutToWhatFits(FPR& w, TextArea& field, const TextArea& other) {
    const std::size_t room = RoomInTheStore(w, w.contenu(w.couleurencours, w.LigneFenetreEdition));
    const std::size_t storeRoom = room - std::min(room, other.Text->size());
    const std::size_t most = std::min<std::size_t>(PlateStore::kMostStringBytes, storeRoom);
    if (field.Text->size() <= most) return false;
    field.Text = FirstBytesOf(field.Text, most);
    TellInFront(w,
                most < PlateStore::kMostStringBytes ? Langues::LMSGPlusDePlace() : Langues::LMSGTexteCoupe());
    return true;
}

// The row shows the edit as the palette would show the stored plate; the plate itself waits for the
// commit. The editor's own filling is not an edit. A field that does not fit is cut first, and that change
// is the one echoed.
void EchoOnRow(FEdition& ed, TextArea& field, const TextArea& other, Label& placeholder) {
    FPR& w = FPR::instance();
    if (!ed.Visible || w.Preparationencours) return;
    if (CutToWhatFits(w, field, other)) return;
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
    EchoOnRow(*this, TextArea1(), TextArea0(), Labelnom());
}

void FEdition::TextArea0_TextChange() {
    EchoOnRow(*this, TextArea0(), TextArea1(), LabelContenu());
}
