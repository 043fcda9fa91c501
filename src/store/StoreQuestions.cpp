#include "store/StoreQuestions.h"

#include "framework/MessageDialog.h"
#include "framework/System.h"
#include "framework/Timer.h"
#include "palette/FPR.h"
#include "shell/Langues.h"
#include "shell/ScriptBridges.h"

void BringPaletteForward(FPR& palette) {
    palette.Visible = true;
    ActiverApp({std::string("Quillobanks")});
}

void TellInFront(FPR& palette, const std::string& text) {
    BringPaletteForward(palette);
    palette.msgencours = true;
    MsgBox(text);
    palette.Timer11().Arm(Timer::ModeSingle, 1);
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
    question.Explanation = Langues::LMSGremplacercecontenu() + "\"" + newName + "\" ?";
    question.ActionButton.Caption = Langues::LMSGRemplacer();
    question.CancelButton.Caption = Langues::LMSGAnnuler();
    question.CancelButton.Visible = true;
    palette.msgencours = true;
    const MessageDialogButton* pressed = question.ShowModal();
    palette.msgencours = false;
    return pressed == &question.ActionButton;
}
