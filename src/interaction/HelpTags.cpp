#include "editor/FEdition.h"
#include "palette/FPR.h"
#include "shell/Langues.h"
#include "shell/ScriptBridges.h"

namespace {
struct PaletteTags {
    std::string tab, currentTab, padlock, helpLabel, hideButton, plate, editButton;
};
struct EditorTags {
    std::string text, name, swatch, standardColour;
};

void SetPaletteTags(FPR& w, const PaletteTags& tags) {
    for (int k = 1; k <= PlateStore::kColours; ++k)
        w.rectanglecouleur[k]->HelpTag = tags.tab;
    w.rectanglecouleur[w.couleurencours]->HelpTag = tags.currentTab;
    w.CanvasCadenas().HelpTag = tags.padlock;
    w.LabelAide().HelpTag = tags.helpLabel;
    w.CanvasminiA().HelpTag = tags.hideButton;
    for (int n = 1; n <= PlateStore::kRows; ++n) {
        w.rectangleTligne[n]->HelpTag = tags.plate;
        w.canvasligne[n]->HelpTag = tags.editButton;
    }
}

void SetEditorTags(FEdition& ed, const EditorTags& tags) {
    ed.TextArea0().HelpTag = tags.text;
    ed.TextArea1().HelpTag = tags.name;
    ed.Canvas1().HelpTag = tags.swatch;
    ed.Rectangle1().HelpTag = tags.standardColour;
}
} // namespace

// The editor's tags are set even while it is hidden, so that they are right when it shows.
void FPR::AfficherHT() {
    EtatHT = 2;
    const bool editorShown = FEdition::instance().Visible;
    SetPaletteTags(*this, {Langues::LHRectangleC(), Langues::LHRectangleCouleurenCours(),
                           Langues::LHcanvasCadenas(), Langues::LHLabelAide(),
                           editorShown ? Langues::LHCanvasMiniAE() : Langues::LHCanvasMiniA(),
                           Langues::LHRectangleT(), Langues::LHCanvas()});
    SetEditorTags(FEdition::instance(),
                  {Langues::LHEditionContenu(), Langues::LHEditionNom(), Langues::LHEditionCanvasCouleur(),
                   Langues::LHEditionRectangleCouleurB()});
}

// The palette is cleared before the editor is touched: creating the editor here tags the hide button
// again, and that tag is left as it is.
void FPR::CacherHT() {
    EtatHT = 1;
    SetPaletteTags(*this, {});
    SetEditorTags(FEdition::instance(), {});
}

void FPR::Canvas26_DoubleClick(int, int) {
    ActiverApp({std::string("Quillobanks")});
    AfficherHT();
}
