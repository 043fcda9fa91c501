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

// Nothing of a file the system would not give, or gave only in part, is moved or changed.
static PreferenceLoad Unreadable(const std::filesystem::path& path, int error) {
    PreferenceLoad load;
    load.outcome = PreferenceLoad::Outcome::Unreadable;
    load.error = std::error_code(error, std::generic_category());
    load.path = path;
    return load;
}

PreferenceLoad LoadPreferenceFile(const FolderItem& folder, PlateStore& store) {
    FolderItem file = folder.Child(kPreferenceFileName);
    const std::optional<FolderItem> target = file.ThroughLinks();
    if (!target) return Unreadable(file.path(), errno);
    RemoveLeftoverTemporaries(*target);
    if (!target->Exists()) return {};

    // Taken first: a change made while the file is read makes the stamp differ from it.
    const FileStamp before = FileStamp::OfPath(target->path().c_str());
    try {
        std::optional<BinaryReader> stream = BinaryReader::Open(*target);
        if (!stream) return Unreadable(target->path(), errno);
        const std::optional<FormatError> error = DecodePreferences(*stream, store);
        if (stream->ReadError() != 0) return Unreadable(target->path(), stream->ReadError());
        PreferenceLoad load;
        if (!error) {
            load.outcome = PreferenceLoad::Outcome::Loaded;
            load.stamp = before;
            return load;
        }
        load.outcome = PreferenceLoad::Outcome::Damaged;
        load.reason = "byte " + std::to_string(error->offset) + ": " + error->reason;
        load.movedTo = MoveAside(file);
        return load;
    } catch (const std::bad_alloc&) {
        return Unreadable(target->path(), ENOMEM);
    }
}

// Whether `file` reads as a whole preference file; the store it fills is thrown away. A file the system would
// not give, or gave only in part, may be whole: `cannotRead` says why it could not be looked at.
static bool HoldsPreferences(const FolderItem& file, std::error_code& cannotRead) {
    std::optional<BinaryReader> stream = BinaryReader::Open(file);
    if (!stream) {
        cannotRead = std::error_code(errno, std::generic_category());
        std::error_code ec;
        // Anything but a file is no preference file, however its open ended.
        const std::filesystem::file_type type = std::filesystem::status(file.path(), ec).type();
        if (!ec && type != std::filesystem::file_type::regular) cannotRead.clear();
        return false;
    }
    PlateStore scratch;
    const bool holds = !DecodePreferences(*stream, scratch);
    if (stream->ReadError() != 0) cannotRead = std::error_code(stream->ReadError(), std::generic_category());
    return holds && !cannotRead;
}

static PreferenceSave WriteFailed(const FolderItem& file, bool hadFile) {
    return {PreferenceSave::Outcome::WriteFailed, std::error_code(errno, std::generic_category()),
            file.path(), hadFile};
}

PreferenceSave SavePreferenceFile(const FolderItem& folder, const PlateStore& store, FileStamp* known,
                                  const std::function<bool()>& stillOwned) {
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
        std::error_code cannotRead;
        if (hadFile && !unchanged && !HoldsPreferences(*file, cannotRead)) {
            if (cannotRead) return {PreferenceSave::Outcome::WriteFailed, cannotRead, file->path(), true};
            return {PreferenceSave::Outcome::UnreadableInPlace, {}, {}, false};
        }
        std::error_code ec;
        std::filesystem::create_directories(folder.path(), ec);
        FileStamp written;
        if (WriteFileSafely(*file, EncodePreferences(store), SafeWriteCalls::System(), &written, stillOwned)) {
            if (known != nullptr) *known = written;
            return {};
        }
        if (errno == ECANCELED) return {PreferenceSave::Outcome::Withheld, {}, file->path(), hadFile};
    } catch (const std::bad_alloc&) {
        errno = ENOMEM;
    }
    return WriteFailed(*file, hadFile);
}
