/*
 * Implements the helpers the form pieces share: placing a control with its edge locks, and turning
 * on a canvas's focus ring.
 */
#include "palette/FormParts.h"

namespace form {

void place(Control& c, int left, int top, int width, int height, Edges locks) {
    c.Place(left, top, width, height);
    // Each lock tests its own bit, so Left | Top | Right sets every lock but LockBottom.
    c.LockLeft = (locks & Left) != 0;
    c.LockTop = (locks & Top) != 0;
    c.LockRight = (locks & Right) != 0;
    c.LockBottom = (locks & Bottom) != 0;
}

void canvasDefaults(Canvas& c) {
    c.UseFocusRing = true;
}

} // namespace form
