#pragma once
#include <string>

// What a program says, in its language, when there is no X display for it to run on: when DISPLAY is not
// set, and before the name of a display that cannot be opened.
struct NoDisplayWords {
    std::string unset;
    std::string cannotBeOpened;
};

// Whether the X display the program is to run on (DISPLAY) can be opened, by a connection of its own, closed
// at once; where it cannot, says so in one line on stderr. Asked before the platform is made: Qt would end
// the program with an abort there.
bool xDisplayOpens(const NoDisplayWords& words);
