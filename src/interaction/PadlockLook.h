#pragma once
#include "framework/Picture.h"

#include <memory>

// The six faces of the padlock.
enum class PadlockPicture { OuvertT, OuvertB, OuvertG, FermeT, FermeB, FermeG };

enum class PadlockLook { Rest, Hovered, Greyed };

constexpr PadlockPicture PadlockPictureFor(bool locked, PadlockLook look) {
    switch (look) {
    case PadlockLook::Hovered:
        return locked ? PadlockPicture::FermeB : PadlockPicture::OuvertB;
    case PadlockLook::Greyed:
        return locked ? PadlockPicture::FermeG : PadlockPicture::OuvertG;
    case PadlockLook::Rest:
        break;
    }
    return locked ? PadlockPicture::FermeT : PadlockPicture::OuvertT;
}

// Where no pointer event says so: the padlock's column down to the help label's top.
constexpr bool PointerOverPadlock(int x, int y) {
    return x >= 195 && x < 216 && y < 18;
}

// The picture of each face.
std::shared_ptr<Picture> PictureOf(PadlockPicture face);
