#include "store/PreferenceFile.h"

#include "framework/BinaryReader.h"
#include "store/PreferenceFormat.h"
#include "store/WhatAStoreHolds.h"

#include <cerrno>
#include <new>
#include <system_error>

// A name no earlier refused file holds, so that none of them is ever lost.
static std::optional<FolderItem> MoveAside(const FolderItem& file) {
    const FolderItem folder = *file.Parent();
    for (int n = 1; n <= 1000; ++n) {
        std::string suffix = n == 1 ? ".damaged" : ".damaged-" + std::to_string(n);
        FolderItem aside = folder.Child(file.Name() + suffix);
        if (aside.Exists()) continue;
        std::error_code ec;
        std::filesystem::rename(file.path(), aside.path(), ec);
        if (ec) return std::nullopt;
        return aside;
    }
    return std::nullopt;
}

PreferenceLoad LoadPreferenceFile(const FolderItem& folder, PlateStore& store) {
    FolderItem file = folder.Child(kPreferenceFileName);
    const std::optional<FolderItem> target = file.ThroughLinks();
    if (target) RemoveLeftoverTemporaries(*target);
    if (target && !target->Exists()) return {};

    PreferenceLoad load;
    // Taken first: a change made while the file is read makes the stamp differ from it.
    const FileStamp before = target ? FileStamp::OfPath(target->path().c_str()) : FileStamp{};
    if (std::optional<BinaryReader> stream = target ? BinaryReader::Open(*target) : std::nullopt) {
        const std::optional<FormatError> error = DecodePreferences(*stream, store);
        load.outcome = error ? PreferenceLoad::Outcome::Damaged : PreferenceLoad::Outcome::Loaded;
        if (!error) {
            load.stamp = before;
            return load;
        }
        load.reason = "byte " + std::to_string(error->offset) + ": " + error->reason;
    } else {
        load.outcome = PreferenceLoad::Outcome::Unreadable;
        load.error = std::error_code(errno, std::generic_category());
        load.path = target ? target->path() : file.path();
    }
    load.movedTo = MoveAside(file);
    return load;
}

// Whether `file` reads as a whole preference file; the store it fills is thrown away.
static bool HoldsPreferences(const FolderItem& file) {
    std::optional<BinaryReader> stream = BinaryReader::Open(file);
    PlateStore scratch;
    return stream && !DecodePreferences(*stream, scratch);
}

static PreferenceSave WriteFailed(const FolderItem& file, bool hadFile) {
    return {PreferenceSave::Outcome::WriteFailed, std::error_code(errno, std::generic_category()),
            file.path(), hadFile};
}

PreferenceSave SavePreferenceFile(const FolderItem& folder, const PlateStore& store, FileStamp* known) {
    const FolderItem place = folder.Child(kPreferenceFileName);
    const std::optional<FolderItem> file = place.ThroughLinks();
    if (!file) return WriteFailed(place, false);
    const bool hadFile = file->Exists();
    if (!ReadsBack(store)) {
        errno = EFBIG;
        return WriteFailed(*file, hadFile);
    }
    try {
        // A refused file still here could not be moved aside at load: it is all the user may have left. The
        // file this process last loaded or saved is known to read, as long as nobody changed it.
        const bool unchanged = known != nullptr && *known == FileStamp::OfPath(file->path().c_str());
        if (hadFile && !unchanged && !HoldsPreferences(*file))
            return {PreferenceSave::Outcome::UnreadableInPlace, {}, {}, false};
        std::error_code ec;
        std::filesystem::create_directories(folder.path(), ec);
        FileStamp written;
        if (WriteFileSafely(*file, EncodePreferences(store), SafeWriteCalls::System(), &written)) {
            if (known != nullptr) *known = written;
            return {};
        }
    } catch (const std::bad_alloc&) {
        errno = ENOMEM;
    }
    return WriteFailed(*file, hadFile);
}
