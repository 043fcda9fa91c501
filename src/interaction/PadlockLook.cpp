/*
 * Maps each padlock face to the picture that draws it.
 */
#include "interaction/PadlockLook.h"

#include "shell/Pictures.h"

std::shared_ptr<Picture> PictureOf(PadlockPicture face) {
    switch (face) {
    case PadlockPicture::OuvertT:
        return OuvertT();
    case PadlockPicture::OuvertB:
        return OuvertB();
    case PadlockPicture::OuvertG:
        return OuvertG();
    case PadlockPicture::FermeT:
        return FermeT();
    case PadlockPicture::FermeB:
        return FermeB();
    case PadlockPicture::FermeG:
        return FermeG();
    }
    // Reached only for a value outside the six enumerators, because every case returns.
    return nullptr;
}
