#pragma once
#include "editor/FEdition.h"
#include "interaction/OpenPalette.h"

#include <algorithm>
#include <string>

// A palette on colour 3 of ColourThreeStore at (100, 300): row 1 empty, row 2 "Name" without text,
// row 3 "a"/"a", row 4 "Coloured"/"text" in its own colour, row 5 a text without name. The plate of
// row n is record 50 + n.
class EditorOnPalette : public OpenPalette {
  protected:
    static constexpr int kRecord = PlateStore::kRows * 2;
    static inline const Color kOwnColour = RGB(0xC0, 0x10, 0x10);

    FPR& openPalette(bool locked = false, int left = 100) {
        PlateStore s = ColourThreeStore();
        s.Etatcadenas[3] = locked ? 1 : 0;
        FPR& w = open(s);
        w.Left = left;
        w.Top = 300;
        harness.wait(1);
        harness.platform().scripts.clear();
        return w;
    }
    // A press on the edit button of row n.
    void pressEdit(FPR& w, int n) {
        harness.pressOn(*w.canvasligne[n]);
        harness.release();
    }
    FEdition& edit(FPR& w, int n) {
        pressEdit(w, n);
        return FEdition::instance();
    }
    void press(Control& control) {
        harness.pressOn(control);
        harness.release();
    }
    bool ran(int script) {
        const auto& s = harness.platform().scripts;
        return std::any_of(s.begin(), s.end(), [script](const auto& run) { return run.id == script; });
    }
};
