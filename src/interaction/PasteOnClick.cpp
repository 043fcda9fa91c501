#include "framework/System.h"
#include "palette/FPR.h"
#include "shell/ScriptBridges.h"

namespace {
// Only the text decides: a plate with a name and no text has nothing to paste.
void Paste(FPR& w) {
    const std::string& text = w.texteacopier[w.contenu(w.couleurencours, w.ligneencours)];
    if (text.empty()) {
        Beep();
        return;
    }
    SetClipboardText(text);
    coller({});
}

// The grabbed row is the pressed one, not the row under the pointer, which may have moved on by now (off
// the rows, too). Option is read once, so that a key moving during the grab cannot leave a copy with the
// trash out or a row taken off.
void Grab(FPR& w) {
    const int row = w.ligneencours;
    const bool copy = AsyncOptionKey();
    w.DecalageX = w.MouseX() - 10;
    if (!copy) {
        // A move can end on the trash, which stands where the padlock and the help label are.
        w.CanvasCorbeille().Visible = true;
        w.CanvasCadenas().Visible = false;
        w.LabelAide().Visible = false;
        w.rectangleTligne[row]->Visible = false;
        w.RectangleDligne[row]->Visible = false;
    }
    // The grab ends the plate's hover. A hidden body loses the pointer without an exit, and a copy may
    // never leave it; the delay (still running when the hand came from Shift) or the Shift watcher would
    // bring the hand back once the drag is over, wherever the pointer is then.
    w.Timer2().Mode = Timer::ModeOff;
    w.Timer1().Mode = Timer::ModeOff;
    w.MouseCursor = Cursor::ClosedHand;

    // The ghost carries the row's look; the first drag event places it.
    const Label& label = *w.LabelTligne[row];
    Label& ghost = w.labelbidon();
    ghost.Width = label.Width.get();
    ghost.TextAlign = label.TextAlign.get();
    ghost.TextColor = label.TextColor.get();
    ghost.Text = label.Text.get();
    ghost.Italic = label.Italic.get();
    w.Line1().LineColor = w.rectangleTligne[row]->FillColor.get();
    w.Refresh(true);

    w.LigneDepart = row;
    w.CouleurDepart = w.couleurencours;
    w.etatedition = copy ? FPR::PlateCopying : FPR::PlateMoving;
}
} // namespace

void FPR::ClicksurrectangleT() {
    if (etatedition == Idle) {
        Paste(*this);
        // The pointer still rests on the plate.
        SurvolrectangleT();
    } else if (etatedition == PlateHandReady) {
        Grab(*this);
    }
}
