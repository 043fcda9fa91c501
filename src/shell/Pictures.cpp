/*
 * Loads the program's pictures only when first asked for. Each accessor has its own static slot
 * and calls kept, which fills the slot once a file opens. kept finds the folder through
 * resourcesFolder. That function prefers the folder given to UsePictureFolder and otherwise goes
 * up two levels from the executable to Resources. A new folder only reaches slots that are still
 * empty, since filled slots are returned as they are.
 */
#include "shell/Pictures.h"

#include "framework/Window.h"

namespace {

// Empty until UsePictureFolder sets it; being function-local, it is built at its first call.
std::optional<FolderItem>& otherFolder() {
    static std::optional<FolderItem> folder;
    return folder;
}

// The bundle's Resources folder: the executable's folder, its parent, then "Resources".
std::optional<FolderItem> resourcesFolder() {
    // This is a copy, so finding the bundle's folder below never fills otherFolder, and the climb
    // from the executable is redone on each call.
    std::optional<FolderItem> folder = otherFolder();
    if (!folder) {
        const auto macos = FolderItem::ExecutableFile().Parent();
        const auto contents = macos ? macos->Parent() : std::nullopt;
        // With no parent or no grandparent above the executable, there is no bundle to look in, so
        // this throws rather than returning nothing.
        if (!contents) throw NilObjectException("no folder above the program's executable");
        folder = contents->Child("Resources");
    }
    // A Resources that is missing or is not a folder yields nothing, so kept leaves its slot
    // empty.
    if (!folder->Directory()) return std::nullopt;
    return folder;
}

std::shared_ptr<Picture> kept(std::shared_ptr<Picture>& slot, const char* fileName) {
    // A slot left empty by a failed open or a missing folder is tried again on every call.
    if (slot) return slot;
    if (const auto folder = resourcesFolder()) slot = Picture::Open(folder->Child(fileName).path().string());
    return slot;
}

} // namespace

void UsePictureFolder(std::optional<FolderItem> folder) {
    otherFolder() = std::move(folder);
}

std::shared_ptr<Picture> triangleBlanc2() {
    static std::shared_ptr<Picture> slot;
    return kept(slot, "triangleBlanc2.png");
}
std::shared_ptr<Picture> pourcouleur() {
    static std::shared_ptr<Picture> slot;
    return kept(slot, "pourcouleur.png");
}
std::shared_ptr<Picture> pointe1() {
    static std::shared_ptr<Picture> slot;
    return kept(slot, "pointe1.png");
}
std::shared_ptr<Picture> icone64() {
    static std::shared_ptr<Picture> slot;
    return kept(slot, "icone64.png");
}
std::shared_ptr<Picture> FermeT() {
    static std::shared_ptr<Picture> slot;
    return kept(slot, "FermeT.png");
}
std::shared_ptr<Picture> FermeB() {
    static std::shared_ptr<Picture> slot;
    return kept(slot, "FermeB.png");
}
std::shared_ptr<Picture> FermeG() {
    static std::shared_ptr<Picture> slot;
    return kept(slot, "FermeG.png");
}
std::shared_ptr<Picture> OuvertB() {
    static std::shared_ptr<Picture> slot;
    return kept(slot, "OuvertB.png");
}
std::shared_ptr<Picture> OuvertT() {
    static std::shared_ptr<Picture> slot;
    return kept(slot, "OuvertT.png");
}
std::shared_ptr<Picture> OuvertG() {
    static std::shared_ptr<Picture> slot;
    return kept(slot, "OuvertG.png");
}
std::shared_ptr<Picture> corbeilleAT() {
    static std::shared_ptr<Picture> slot;
    return kept(slot, "corbeilleAT.png");
}
std::shared_ptr<Picture> corbeilleAB() {
    static std::shared_ptr<Picture> slot;
    return kept(slot, "corbeilleAB.png");
}
std::shared_ptr<Picture> miniA() {
    static std::shared_ptr<Picture> slot;
    return kept(slot, "miniA.png");
}
std::shared_ptr<Picture> MiniB2() {
    static std::shared_ptr<Picture> slot;
    return kept(slot, "MiniB 2.png");
}
