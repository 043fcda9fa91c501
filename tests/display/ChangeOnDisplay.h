#pragma once
// The program started on colour 3 locked, and the change a user makes to it in two clicks: the padlock
// opened, then colour 5 chosen.
#include "PreparedStore.h"
#include "ProgramOnDisplay.h"
#include "Screenshot.h"
#include "store/LightTint.h"

namespace display {

class ChangeOnDisplay : public ProgramOnDisplay {
  protected:
    // Launched on LockedColourThree (prepared): the palette on screen with its eight rows, or 0.
    ::Window startShowingEightRows(const fs::path& errors = {}) {
        launch(errors);
        return withEightRows(waitForPalette());
    }

    // True once colour 5 shows, which tells that both clicks were handled.
    bool unlockAndShowColourFive(::Window palette) const {
        clickAt(palette, 205, 9);
        clickAt(palette, 140, 20);
        const Color framed = LightTint(LockedColourThree().CouleurA[5]);
        return x11test::waitUntil([&] {
            const Screenshot shot = Screenshot::of(display, palette);
            return shot.height() == 6 * 30 + 40 && shot.at(130, 10) == framed &&
                   shot.at(5, 35) == LockedColourThree().CouleurA[5];
        });
    }

    static PlateStore unlockedOnColourFive() {
        PlateStore store = LockedColourThree();
        store.Etatcadenas[3] = 0;
        store.couleurencours = 5;
        return store;
    }
};

} // namespace display
