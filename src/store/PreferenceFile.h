#pragma once
#include "framework/FolderItem.h"
#include "store/PlateStore.h"

#include <functional>
#include <optional>
#include <string>
#include <system_error>

inline constexpr char kPreferenceFileName[] = "Quillobanks2prefs";
inline constexpr char kPreviousVersionFileName[] = "Quillobanksprefs";

struct PreferenceLoad {
    // Unreadable: the system would not give the file or all of it (its mode, no descriptor or memory left, a
    // read error, a link loop, a folder, anything but a regular file). Damaged: it was read and failed the
    // checks.
    enum class Outcome { Loaded, NoFile, Damaged, Unreadable };
    Outcome outcome = Outcome::NoFile;
    // Damaged: what was wrong, for a log; the user is told in plain words.
    std::string reason;
    // Unreadable: the system's reason, and the item that could not be read (where links lead, as far as
    // they could be followed).
    std::error_code error;
    std::filesystem::path path;
    // Damaged: where the refused file was moved; no value when it could not be moved, and then it stays in
    // place, where no save writes over it.
    std::optional<FolderItem> movedTo;
    // Loaded: the file as it was before it was read, for the saves that follow.
    FileStamp stamp;
};

// Reads the preference file of `folder` over `store`, deciding field by field as it reads. A file that fails
// the checks leaves the store as it was and is moved aside under a name that still begins with the file's
// name; one that cannot be read leaves both as they were: it may be whole. A symbolic link is read through; a
// link to nothing is no file yet. The temporary files of saves that were cut short are removed first.
PreferenceLoad LoadPreferenceFile(const FolderItem& folder, PlateStore& store);

struct PreferenceSave {
    // Withheld: `stillOwned` said no once the new file was written; the old one stays as it was.
    enum class Outcome { Saved, UnreadableInPlace, WriteFailed, Withheld };
    Outcome outcome = Outcome::Saved;
    // WriteFailed: the system's reason, the file that was to be written (where links lead), and whether
    // a preference file was there, which keeps its contents.
    std::error_code error;
    std::filesystem::path path;
    bool hadFile = false;
    explicit operator bool() const { return outcome == Outcome::Saved; }
};

// Replaces the preference file of `folder` as a whole, creating the folder when needed; on failure (memory
// running short among the reasons) the old file stays as it was. A file there that does not read as a
// preference file is never written over, nor one that cannot be read (WriteFailed, with the system's
// reason), nor is a store written that a load would refuse. A symbolic link
// stays: the file it leads to is replaced, or made when the link leads to nothing yet. `known`, when given,
// is the file as this process last loaded or saved it: a file still in that state is not read again, and a
// save that succeeds puts the new file's stamp there. `stillOwned`, when given, is asked last, just before
// the new file takes the old one's place.
PreferenceSave SavePreferenceFile(const FolderItem& folder, const PlateStore& store,
                                  FileStamp* known = nullptr, const std::function<bool()>& stillOwned = {});
