#pragma once
#include "OpenPalette.h"

#include <string>

// A palette to drag plates and tabs in, grabbed the way a user does: rest on the plate or tab until the hand
// shows, then press.
class PaletteDragTest : public OpenPalette {
  protected:
    static constexpr int kPlateX = 95;
    static int plateY(int row) { return 20 + 30 * row; }
    static int tabX(int tab) { return 20 + 30 * (tab - 1); }

    // Opened, with the deferred steps of the opening done.
    FPR& openAtRest(const PlateStore& stored) {
        FPR& w = open(stored);
        harness.wait(1);
        return w;
    }

    // Option held makes it a copy.
    void grabPlate(FPR& w, int row, bool option = false) {
        harness.wait(1);           // the last release's deferred steps
        harness.moveTo(w, 100, 5); // off the rows, so that the pointer enters the plate anew
        harness.hold({.option = option});
        harness.moveTo(w, kPlateX, plateY(row));
        harness.wait(2000);
        ASSERT_EQ(w.etatedition, FPR::PlateHandReady);
        harness.press(w, kPlateX, plateY(row));
    }

    void grabTab(FPR& w, int tab) {
        harness.wait(1);
        harness.moveTo(w, 100, 5);
        harness.moveTo(w, tabX(tab), 20);
        harness.wait(2000);
        ASSERT_EQ(w.etatedition, FPR::ColourHandReady);
        harness.press(w, tabX(tab), 20);
    }

    // The plate numbers colour c shows on rows 1..count.
    static std::string Rows(const FPR& w, int c, int count) {
        std::string rows;
        for (int r = 1; r <= count; ++r)
            rows += (r > 1 ? " " : "") + std::to_string(w.contenu(c, r));
        return rows;
    }

    bool ran(int script, const std::string& parameter = "") {
        for (const auto& run : harness.platform().scripts)
            if (run.id == script &&
                (parameter.empty() || ScriptText(run) == std::to_string(script) + " " + parameter))
                return true;
        return false;
    }
};
