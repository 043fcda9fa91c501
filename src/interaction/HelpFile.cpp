/*
 * Finds the bundled help file and opens it, or tells the user it cannot be found. The help label
 * opens it on a press and turns white while the pointer is over it.
 */
#include "interaction/HelpFile.h"

#include "framework/System.h"
#include "palette/FPR.h"
#include "shell/Langues.h"
#include "shell/Opening.h"

std::optional<FolderItem> FindHelpFile(const FolderItem& current, const FolderItem& executable,
                                       const std::string& name) {
    // The bundle under the current folder is tried first, by its fixed name.
    FolderItem beside = current.Child("quillobanks.app").Child("Contents").Child("Resources").Child(name);
    if (beside.Exists()) return beside;
    // The executable's parent is taken as the MacOS folder and that folder's parent as Contents;
    // if either is missing, the search ends with nothing.
    if (auto macOS = executable.Parent())
        if (auto contents = macOS->Parent()) {
            FolderItem own = contents->Child("Resources").Child(name);
            if (own.Exists()) return own;
        }
    return std::nullopt;
}

// Nothing else changes: help tags, msgencours and the palette's sensitivity stay as they are.
void FPR::AfficherAide() {
    if (auto help = FindHelpFile(FolderItem::CurrentFolder(), FolderItem::ExecutableFile(),
                                 Langues::LAideaQuillobankshtml()))
        OpenDocumentOrSaySo(help->path().string());
    else
        MsgBox(Langues::LFlefichieraideestintrouvable());
}

bool FPR::LabelAide_MouseDown(int, int) {
    AfficherAide();
    return false;
}

void FPR::LabelAide_MouseEnter() {
    LabelAide().TextColor = RGB(0xFF, 0xFF, 0xFF);
}

void FPR::LabelAide_MouseExit() {
    // On exit the label goes back to the current colour's CouleurB, the same text colour
    // Changercouleur gives it.
    LabelAide().TextColor = CouleurB[couleurencours];
}
