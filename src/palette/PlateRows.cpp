/*
 * Builds the palette's numbered rows. A plate is a rectangle, and its label and marker canvas take
 * it as their parent. An edit button is a rectangle with a canvas parented to it. Every handler
 * captures the row number and calls one shared FPR method, so a single method serves all rows. The
 * vertical position of each row comes from rowTop.
 */
#include "palette/FormParts.h"
#include "shell/Langues.h"
#include "shell/Pictures.h"

namespace form {
namespace {
// Rows are 30 pixels apart below the tabs: row 1 at 40, row 25 at 760.
constexpr int rowTop(int n) {
    // For example, row 5 gives 10 + 150 = 160.
    return 10 + 30 * n;
}

// These markers were drawn without erasing and without a focus ring.
bool plainMarker(int n) {
    return n == 2 || n == 3 || n == 4 || n == 12;
}
} // namespace

void addPlate(FPR& w, int n) {
    auto& body = w.add<Rectangle>(numbered("RectangleT", n));
    // Only row 7's plate carries a help tag.
    if (n == 7) body.HelpTag = Langues::LHRectangleT();
    place(body, 10, rowTop(n), 170, 20, Left | Top | Right);
    body.BorderWidth = 0;
    body.MouseDown = [&w, n](int x, int y) { return w.RectangleT_MouseDown(n, x, y); };
    body.MouseEnter = [&w] { w.RectangleT_MouseEnter(); };
    body.MouseExit = [&w] { w.RectangleT_MouseExit(); };
    body.DragEnter = [&w, n](DragItem& item, int action) { return w.RectangleT_DragEnter(n, item, action); };
    body.DropObject = [&w, n](DragItem& item, int action) { w.RectangleT_DropObject(n, item, action); };
    // Only row 1's plate reports mouse moves.
    if (n == 1) body.MouseMove = [&w](int x, int y) { w.RectangleT1_MouseMove(x, y); };

    auto& label = w.add<Label>(numbered("LabelT", n));
    place(label, 15, rowTop(n), 160, 20, Left | Top | Right);
    label.Text = "Sans_titre";
    // Row 20's label is the only one with AutoDeactivate off.
    label.AutoDeactivate = n != 20;
    label.Parent = &body;

    auto& marker = w.add<Canvas>(numbered("CanvasT", n));
    marker.Backdrop = pointe1();
    // The marker covers the plate's left 20 pixels and overlaps the label, which starts at 15.
    place(marker, 10, rowTop(n), 20, 20, Left | Top);
    canvasDefaults(marker);
    if (plainMarker(n)) {
        marker.EraseBackground = false;
        marker.UseFocusRing = false;
    }
    marker.Parent = &body;
}

void addEditButton(FPR& w, int n) {
    auto& frame = w.add<Rectangle>(numbered("RectangleD", n));
    // The button is locked to the top and right, so it keeps its distance from the right edge
    // while the plate, which is locked left and right, stretches.
    place(frame, 190, rowTop(n), 20, 20, Top | Right);
    frame.BorderWidth = 0;

    auto& button = w.add<Canvas>(numbered("Canvas", n));
    button.HelpTag = Langues::LHCanvas();
    button.Backdrop = triangleBlanc2();
    place(button, 190, rowTop(n), 20, 20, Top | Right);
    canvasDefaults(button);
    button.Parent = &frame;
    // A press on the edit button reports its row number to FPR along with the coordinates.
    button.MouseDown = [&w, n](int x, int y) { return w.Canvas_MouseDown(n, x, y); };
    button.MouseEnter = [&w] { w.Canvas_MouseEnter(); };
    button.MouseExit = [&w] { w.Canvas_MouseExit(); };
}

} // namespace form
