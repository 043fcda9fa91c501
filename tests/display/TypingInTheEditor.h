#pragma once
// The user types in the plate editor, opened on the empty row 3 of colour 3 (unlocked); what reached the disk
// is read back from the preference file.
#include "PreparedStore.h"
#include "ProgramOnDisplay.h"
#include "store/PreferenceFormat.h"

#include <X11/keysym.h>

#include <optional>

namespace display {

class TypingInTheEditor : public ProgramOnDisplay {
  protected:
    static constexpr int kEmptyRow = 3;

    // The editor on screen, its text field with the keyboard and a first letter on disk; 0 otherwise. The
    // first letter is typed again until one is on disk: a click's focus could still lose it.
    ::Window startTyping() {
        PlateStore store = LockedColourThree();
        store.Etatcadenas[3] = 0;
        palette = withEightRows(startWith(store));
        if (palette == 0) return 0;
        const ::Window editor = openEditorOn(palette, kEmptyRow);
        if (editor == 0) return 0;
        clickAt(editor, 200, 120);
        const bool taken = x11test::waitUntil(
            [&] {
                typeKey(XK_a);
                return x11test::waitUntil([&] { return !textOnDisk().value_or("").empty(); }, 3s);
            },
            10s);
        return taken ? editor : 0;
    }

    // The row's text in the preference file; nothing while the file does not read as one.
    std::optional<std::string> textOnDisk() const {
        BinaryReader file(ReadFile(preferenceFile()));
        PlateStore saved = NewStore();
        if (DecodePreferences(file, saved) != std::nullopt) return std::nullopt;
        return saved.texteacopier[kFirstRecordOfColourThree + kEmptyRow];
    }

    ::Window palette = 0;
};

} // namespace display
