#include "Selections.h"

namespace x11 {

bool primaryIsOurs(const Connection& x) {
    const Window owner = XGetSelectionOwner(x.display(), XA_PRIMARY);
    return owner != None && x.clientOf(owner) == x.ownClient();
}

} // namespace x11
