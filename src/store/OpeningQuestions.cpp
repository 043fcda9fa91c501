#include "store/OpeningQuestions.h"

#include "framework/BinaryStream.h"
#include "framework/FolderItem.h"
#include "framework/MessageDialog.h"
#include "framework/System.h"
#include "palette/FPR.h"
#include "shell/Langues.h"
#include "shell/ScriptBridges.h"
#include "store/PreferenceFile.h"
#include "store/PreviousVersionMigration.h"

#include <iostream>
#include <optional>

static void BringPaletteForward(FPR& palette) {
    palette.Visible = true;
    ActiverApp({std::string("Quillobanks")});
}

// The flag goes down at the next turn of the event loop, after the palette's Open event has returned.
static void ClearFlagSoon(FPR& palette) {
    palette.Timer11().Arm(Timer::ModeSingle, 1);
}

static void Alert(FPR& palette, const std::string& text) {
    palette.msgencours = true;
    MsgBox(text);
    ClearFlagSoon(palette);
}

void TellWhileOpening(FPR& palette, const std::string& text) {
    BringPaletteForward(palette);
    Alert(palette, text);
}

void OfferMigration(FPR& palette, const FolderItem& folder) {
    const FolderItem oldFile = folder.Child(kPreviousVersionFileName);
    if (!oldFile.Exists()) return;
    BringPaletteForward(palette);
    // Opened before the question but read only after it: the question may stay up for long.
    std::optional<BinaryStream> stream = BinaryStream::Open(oldFile);

    MessageDialog question;
    question.Message = Langues::LMSGVersion1();
    question.Explanation = Langues::LMSGUtiliserVersion1();
    question.ActionButton.Caption = Langues::LMSGUtiliser();
    question.CancelButton.Caption = Langues::LMSGNepasUtiliser();
    question.CancelButton.Visible = true;
    palette.msgencours = true;
    MessageDialogButton* pressed = question.ShowModal();
    ClearFlagSoon(palette);
    if (pressed == &question.CancelButton) return;

    std::optional<FormatError> error =
        stream ? MigratePreviousVersion(*stream, palette) : FormatError{0, "the file cannot be read"};
    if (!error) return;
    std::cerr << "Quillobanks: " << oldFile.path().string() << " not used, byte " << error->offset << ": "
              << error->reason << '\n';
    Alert(palette, Langues::LMSGVersion1Illisible());
}
