#include "framework/FolderItem.h"
#include "palette/FPR.h"
#include "shell/Langues.h"
#include "store/FirstStartContents.h"
#include "store/OpeningQuestions.h"
#include "store/PreferenceFile.h"

#include <iostream>

// CouleurO must be bound already: the first-start contents take their tab colours from it.
void FPR::Chargercontenu() {
    const FolderItem folder = FolderItem::PreferencesFolder();
    const PreferenceLoad load = LoadPreferenceFile(folder, *this);
    if (load.outcome == PreferenceLoad::Outcome::Loaded) return;

    ApplyFirstStartContents(*this, Langues::LEXMonadresse(), Langues::LEXMonno());
    EtatHT = 1;
    if (load.outcome == PreferenceLoad::Outcome::NoFile) {
        OfferMigration(*this, folder);
        return;
    }
    std::cerr << "Quillobanks: preference file refused, " << load.reason << "; "
              << (load.movedTo ? "moved to " + load.movedTo->path().string() : std::string("left in place"))
              << '\n';
    TellWhileOpening(*this,
                     load.movedTo ? Langues::LMSGFichierEndommage() : Langues::LMSGFichierEndommageGarde());
}

// The program is about to quit: a failure can only be logged.
void FPR::Sauvegardercontenu() {
    const FolderItem folder = FolderItem::PreferencesFolder();
    if (!SavePreferenceFile(folder, *this))
        std::cerr << "Quillobanks: the preference file could not be saved in " << folder.path().string()
                  << '\n';
}
