#include "store/StoreQuestions.h"

#include "framework/MessageDialog.h"
#include "framework/System.h"
#include "framework/Timer.h"
#include "palette/FPR.h"
#include "shell/Langues.h"
#include "shell/ScriptBridges.h"

namespace {
// A hidden palette shows what the store holds. At start the store speaks while the palette is still opening,
// before its Open event has drawn anything: without this the user would see it as created, white, at full
// height, with every row untitled.
void ShowPalette(FPR& palette) {
    if (!palette.Visible) {
        for (int c = 1; c <= PlateStore::kColours; ++c)
            palette.CalculercouleurB(c);
        palette.Changercouleur();
        palette.Actualiseraffichagegeneral();
        // The snap its new height asked for, now: no timer runs while the question is up, and the Open event
        // switches them all off after the load, so the hide button would stay without its picture.
        palette.Timer8_Action();
    }
    palette.Visible = true;
}
} // namespace

void BringPaletteForward(FPR& palette) {
    ShowPalette(palette);
    ActiverApp({std::string("Quillobanks")});
}

void TellInFront(FPR& palette, const std::string& text) {
    BringPaletteForward(palette);
    palette.msgencours = true;
    MsgBox(text, AlertCause::UserAct);
    palette.Timer11().Arm(Timer::ModeSingle, 1);
}

void TellUnasked(FPR& palette, const std::string& text) {
    ShowPalette(palette);
    MsgBox(text, AlertCause::Unasked);
}

bool AskClearingSoon(FPR& palette, MessageDialog& question) {
    palette.msgencours = true;
    const MessageDialogButton* pressed = question.ShowModal();
    palette.Timer11().Arm(Timer::ModeSingle, 1);
    return pressed == &question.ActionButton;
}

bool AskLockQuestion(FPR& palette, const std::string& explanation, const std::string& actionCaption) {
    MessageDialog question;
    question.Message = Langues::LMSGCetteCouleur();
    question.Explanation = explanation;
    question.ActionButton.Caption = actionCaption;
    question.CancelButton.Caption = Langues::LMSGAnnuler();
    question.CancelButton.Visible = true;
    question.Icon = DialogIcon::Caution;
    question.CancelButton.Default = true;
    return AskClearingSoon(palette, question);
}

bool AskReplaceQuestion(FPR& palette, const std::string& currentName, const std::string& newName) {
    MessageDialog question;
    question.Message = Langues::LMSGCeplateau() + "\"" + currentName + "\".";
    question.Explanation =
        Langues::LMSGremplacercecontenu() + "\"" + newName + "\"" + Langues::LMSGPointInterrogation();
    question.ActionButton.Caption = Langues::LMSGRemplacer();
    question.CancelButton.Caption = Langues::LMSGAnnuler();
    question.CancelButton.Visible = true;
    palette.msgencours = true;
    const MessageDialogButton* pressed = question.ShowModal();
    palette.msgencours = false;
    return pressed == &question.ActionButton;
}
