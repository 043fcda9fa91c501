#pragma once
#include "palette/PaletteFixture.h"
#include "store/PreferenceFile.h"
#include "store/StoreSamples.h"

#include <string>

// A palette opened from a preference file the test prepared, as at a real start.
class OpenPalette : public PaletteTest {
protected:
    FPR& open(const PlateStore& stored) {
        SavePreferenceFile(FolderItem::PreferencesFolder(), stored);
        return FPR::instance();
    }
    // What the preference file holds now.
    PlateStore saved() {
        PlateStore store = NewStore();
        LoadPreferenceFile(FolderItem::PreferencesFolder(), store);
        return store;
    }
    bool savedFileExists() { return FolderItem::PreferencesFolder().Child(kPreferenceFileName).Exists(); }
};

// The first-start store with colour 3 current, showing 8 rows, and plates of every kind on its rows:
// row 1 empty, row 2 named "Name" with no text, row 3 "a"/"a", row 4 own-coloured, row 5 text only.
inline PlateStore ColourThreeStore() {
    PlateStore s = FirstStartStore();
    s.couleurencours = 3;
    s.nombreLignes[3] = 8;
    s.CouleurA[3] = RGB(0x30, 0x60, 0x90);
    s.CouleurA[5] = RGB(0x10, 0x20, 0x30);
    s.nombreLignes[5] = 3;
    s.Etatcadenas[5] = 1;
    const int row = PlateStore::kRows * 2; // colour 3 shows records 51 to 75 in row order
    s.nom[row + 2] = "Name";
    s.nom[row + 3] = "a";
    s.texteacopier[row + 3] = "a";
    s.nom[row + 4] = "Coloured";
    s.texteacopier[row + 4] = "text";
    s.encouleur[row + 4] = true;
    s.CouleurNom[row + 4] = RGB(0xC0, 0x10, 0x10);
    s.texteacopier[row + 5] = "only text";
    s.NePas = true;
    return s;
}

inline std::string ScriptText(const HeadlessPlatform::ScriptRun& run) {
    return std::to_string(run.id) +
           (run.parameters.empty() ? std::string() : " " + std::get<std::string>(run.parameters.front()));
}
