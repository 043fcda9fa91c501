#include "Minimised.h"

#include "Properties.h"

#include <X11/Xutil.h>

namespace x11 {

bool isMinimised(const Connection& x, Window window) {
    const auto state = property32(x, window, x.atoms().wmState, x.atoms().wmState);
    return !state.empty() && state.front() == IconicState;
}

void showAgain(const Connection& x, Window window) {
    XMapWindow(x.display(), window);
}

} // namespace x11
