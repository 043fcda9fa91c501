#include "editor/EditedPlate.h"
#include "editor/FEdition.h"
#include "interaction/RowLabelLook.h"
#include "palette/FPR.h"
#include "shell/Langues.h"

namespace {
// The row shows the edit as the palette would show the stored plate; the plate itself waits for the
// commit. The editor's own filling is not an edit.
void EchoOnRow(FEdition& ed, Label& placeholder) {
    FPR& w = FPR::instance();
    if (!ed.Visible || w.Preparationencours) return;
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
    EchoOnRow(*this, Labelnom());
}

void FEdition::TextArea0_TextChange() {
    EchoOnRow(*this, LabelContenu());
}
