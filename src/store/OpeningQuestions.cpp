/*
 * Offers, at first start, to carry the previous version's file over onto the store. The old file
 * is opened before the question is asked but read only once the user accepts; a read or check
 * failure is logged with its byte offset and told to the user.
 */
#include "store/OpeningQuestions.h"

#include "framework/BinaryReader.h"
#include "framework/FolderItem.h"
#include "framework/MessageDialog.h"
#include "palette/FPR.h"
#include "shell/Langues.h"
#include "store/PreferenceFile.h"
#include "store/PreviousVersionMigration.h"
#include "store/StoreQuestions.h"

#include <iostream>
#include <optional>

void OfferMigration(FPR& palette, const FolderItem& folder) {
    const FolderItem oldFile = folder.Child(kPreviousVersionFileName);
    // With no old file nothing is asked, and the first-start contents stay.
    if (!oldFile.Exists()) return;
    BringPaletteForward(palette);
    // Opened before the question but read only after it: the question may stay up for long.
    std::optional<BinaryReader> stream = BinaryReader::Open(oldFile);

    MessageDialog question;
    question.Message = Langues::LMSGVersion1();
    question.Explanation = Langues::LMSGUtiliserVersion1();
    question.ActionButton.Caption = Langues::LMSGUtiliser();
    question.CancelButton.Caption = Langues::LMSGNepasUtiliser();
    question.CancelButton.Visible = true;
    if (!AskClearingSoon(palette, question)) return;

    const std::optional<FormatError> error =
        stream ? MigratePreviousVersion(*stream, palette) : FormatError{0, "the file cannot be read"};
    if (!error) return;
    std::cerr << "Quillobanks: " << oldFile.path().string() << " not used, byte " << error->offset << ": "
              << error->reason << '\n';
    TellInFront(palette, Langues::LMSGVersion1Illisible());
}
