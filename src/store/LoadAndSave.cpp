#include "editor/EditedPlate.h"
#include "framework/Application.h"
#include "framework/FolderItem.h"
#include "framework/Platform.h"
#include "framework/System.h"
#include "interaction/DragSteps.h"
#include "palette/FPR.h"
#include "shell/Langues.h"
#include "shell/LockFailureWords.h"
#include "shell/ScriptBridges.h"
#include "store/FirstStartContents.h"
#include "store/OpeningQuestions.h"
#include "store/PreferenceFile.h"
#include "store/StoreQuestions.h"

#include <iostream>
#include <optional>

namespace {
// Logs why the preference file was refused, and gives what the user is told.
std::string RefusalNotice(const PreferenceLoad& load) {
    const std::string whereNow =
        load.movedTo ? "moved to " + load.movedTo->path().string() : std::string("left in place");
    std::cerr << "Quillobanks: preference file refused, " << load.reason << "; " << whereNow << '\n';
    return load.movedTo ? Langues::LMSGFichierEndommage() : Langues::LMSGFichierEndommageGarde();
}
} // namespace

// CouleurO must be bound already: the first-start contents take their tab colours from it. A file the
// system would not give may be whole: it stays as it is, and the program ends (see the application's Open)
// without writing anything.
void FPR::Chargercontenu() {
    const FolderItem folder = FolderItem::PreferencesFolder();
    const PreferenceLoad load = LoadPreferenceFile(folder, *this);
    fichierconnu = load.stamp;
    if (load.outcome == PreferenceLoad::Outcome::Loaded) return;

    ApplyFirstStartContents(*this, Langues::LEXMonadresse(), Langues::LEXMonno());
    EtatHT = 1;
    if (load.outcome == PreferenceLoad::Outcome::Unreadable) {
        std::cerr << "Quillobanks: " << load.path.string() << " cannot be read, " << load.error.message()
                  << "; left in place, nothing written\n";
        fichiernonlu = true;
        // The alert needs descriptors of its own, and the file may have found none left.
        platform().windDown();
        // A quit asked from outside meanwhile would close the palette under its own loading: it waits, as
        // during a question, for the application's Open, which ends the program.
        msgencours = true;
        MsgBox(Langues::LMSGFichierIllisible() + "\r\r" + load.error.message() + " (" + load.path.string() +
               ")");
        msgencours = false;
        return;
    }
    if (load.outcome == PreferenceLoad::Outcome::NoFile) {
        OfferMigration(*this, folder);
        return;
    }
    TellInFront(*this, RefusalNotice(load));
}

namespace {
// Why the lock does not let this copy write. A background save is made again; at quit nothing will try
// again, and the words say what is lost.
std::string LockNotice(const LockFailure& lock, bool quitting) {
    const std::string notSaved =
        lock.unchecked
            ? (quitting ? Langues::LMSGVerrouInverifiableFermeture() : Langues::LMSGVerrouInverifiable())
            : (quitting ? Langues::LMSGVerrouPerduFermeture() : Langues::LMSGVerrouPerdu());
    return notSaved + "\r\r" + LockFailureWords(lock) + " (" + lock.folder.string() + ")";
}

// What the user is told when the lock says that this copy may not write, logged; nothing when it may.
std::optional<std::string> NotOwned(const StoreOwnership& owned, const FolderItem& file, bool quitting) {
    if (owned.state == StoreOwnership::State::TakenByAnother) {
        std::cerr << "Quillobanks: not saved, another copy took " << file.path().string() << '\n';
        return Langues::LMSGPreferencesReprises();
    }
    if (owned.state == StoreOwnership::State::LockUnavailable) {
        const LockFailure& lock = owned.unavailable;
        std::cerr << "Quillobanks: not saved, its lock cannot be "
                  << (lock.unchecked ? "checked" : "made again") << " in " << lock.folder.string() << ": "
                  << lock.cause.message() << '\n';
        return LockNotice(lock, quitting);
    }
    return std::nullopt;
}

// Writes the store; a failure is logged, and what the user is to be told comes back.
std::optional<std::string> Save(FPR& palette, bool quitting) {
    // The file in place was not read: nothing is written over it, and the program is ending.
    if (palette.fichiernonlu) return std::nullopt;
    const FolderItem folder = FolderItem::PreferencesFolder();
    const FolderItem file = folder.Child(kPreferenceFileName);
    // Nothing is written before the lock is known to be this copy's, at this moment, and the new file takes
    // the old one's place only if it still is once written: a save may take long.
    if (std::optional<std::string> notOwned = NotOwned(platform().ownStoreNow(), file, quitting))
        return notOwned;
    StoreOwnership last;
    const auto stillOwned = [&] {
        last = platform().ownStoreNow();
        return last.state == StoreOwnership::State::Owned;
    };
    const PreferenceSave save =
        SavePreferenceFile(folder, StoreAsSaved(palette).store(), &palette.fichierconnu, stillOwned);
    if (save) return std::nullopt;
    // A copy that took the store just after the last look removes at its start what this one was writing.
    if (save.outcome == PreferenceSave::Outcome::WriteFailed &&
        save.error == std::errc::no_such_file_or_directory)
        last = platform().ownStoreNow();
    if (std::optional<std::string> notOwned = NotOwned(last, file, quitting)) return notOwned;
    if (save.outcome == PreferenceSave::Outcome::UnreadableInPlace) {
        std::cerr << "Quillobanks: not saved, " << file.path().string()
                  << " does not read as a preference file\n";
        return Langues::LMSGElementIllisibleEnPlace();
    }
    std::cerr << "Quillobanks: not saved in " << save.path.string() << ": " << save.error.message() << '\n';
    // The old contents are claimed kept only when there were some.
    const std::string notSaved = save.hadFile ? Langues::LMSGEnregistrementImpossible()
                                              : Langues::LMSGEnregistrementImpossibleSansFichier();
    return notSaved + "\r\r" + save.error.message() + " (" + save.path.string() + ")";
}

// While the session ends nobody is there to answer: a failure is only logged.
bool NobodyToTell() {
    const Application* app = Application::current();
    return app != nullptr && app->sessionEnding();
}
} // namespace

// The program is about to quit: the user hears of a failure before it ends, unless the session is ending
// and nobody is there to answer.
void FPR::Sauvegardercontenu() {
    enregistrementdiffere.Written();
    const std::optional<std::string> failure = Save(*this, true);
    if (failure && !NobodyToTell()) TellInFront(*this, *failure);
}

void FPR::Contenumodifie() {
    enregistrementdiffere.Changed();
}

// A drag keeps its data in the store's own places: a copy makes each colour it passes over the current one.
// Nothing else holds the save back: every question asks before it changes anything.
bool FPR::Momentpourenregistrer() const {
    return !Dragging(etatedition);
}

// Each failure is told once, until a save succeeds again: the save is made again and again while it fails,
// and the user has nothing to add. A failure told in other words has another cause, which the user may mend
// in another way; causes that take turns (a full disk, then a read-only one, then full again) are each told
// once. The program stays where it is: an alert that came unasked took nothing from the window in front.
bool FPR::Sauvegarderenfond() {
    const std::optional<std::string> failure = Save(*this, false);
    if (!failure) {
        echecssignales.clear();
        return true;
    }
    if (NobodyToTell() || !echecssignales.insert(*failure).second) return false;
    TellUnasked(*this, *failure);
    return false;
}
