#pragma once
#include "qt/PrimaryLoan.h"
#include "qt/x11/X11Scripts.h"

#include <vector>

// The program's three scripts on the X11 desktop: 168 brings this program to the front, 169 pastes
// the clipboard into the window that has the focus (through PRIMARY into a terminal), 170 gives the front
// back to the window that had it. Their text parameters always name this program and are not needed here.
class ScriptRunner {
  public:
    static constexpr int bringToFront = 168;
    static constexpr int paste = 169;
    static constexpr int handFrontBack = 170;

    void run(int id);

  private:
    x11::PreviousFront previous_;
    PrimaryLoan primary_;
};
