#include "Selections.h"

namespace x11 {

bool primaryIsOurs(const Connection& x) {
    const Window owner = XGetSelectionOwner(x.display(), XA_PRIMARY);
    return owner != None && x.clientOf(owner) == x.ownClient();
}

bool asksForText(const Connection& x, Atom target) {
    const Atoms& atoms = x.atoms();
    return target == atoms.utf8String || target == XA_STRING || target == atoms.text ||
           target == atoms.textPlain || target == atoms.textPlainUtf8;
}

} // namespace x11
