/*
 * Adds the palette's one-off controls. Each is placed with place, given its look, and given
 * handlers that call the matching FPR method if it takes events. Small helpers set a rectangle's
 * border in one colour, a label's centred text, and a line's segment. Several of these controls
 * are placed at negative or large coordinates, which lie outside the 220-pixel-wide window as laid
 * out.
 */
#include "palette/FormParts.h"
#include "shell/Langues.h"
#include "shell/Pictures.h"

namespace form {
namespace {
const Color black(0, 0, 0);
const Color white(255, 255, 255);

// Both edge pairs get the same colour, so the border is even; a width of 0 makes paintRectangle
// draw no border at all.
void border(Rectangle& r, int width, Color colour) {
    r.BorderWidth = width;
    r.TopLeftColor = colour;
    r.BottomRightColor = colour;
}

void centredLabel(Label& l, std::string text) {
    l.TextAlign = Label::AlignCenter;
    l.Text = std::move(text);
}

// A line's design box moves with it; what is drawn is the segment (x1, y1) to (x2, y2).
void segment(Line& l, int x1, int y1, int x2, int y2) {
    // The box is a fixed 100 by 50 with no edge locks.
    place(l, x1, y1, 100, 50, None);
    l.X1 = x1;
    l.Y1 = y1;
    l.X2 = x2;
    l.Y2 = y2;
    // paintLine draws it 2 pixels wide with flat caps.
    l.BorderWidth = 2;
}
} // namespace

void addCanvas26(FPR& w) {
    auto& c = w.add<Canvas>("Canvas26");
    // The canvas is one pixel wider than the 220-pixel window and is locked on all four sides, so
    // it stretches as the height changes.
    place(c, -1, -15, 221, 805, Left | Top | Right | Bottom);
    canvasDefaults(c);
    c.DoubleClick = [&w](int x, int y) { w.Canvas26_DoubleClick(x, y); };
}

// Waits right of the window until the Open event moves it to Left -1; it then covers the content
// area at every height.
void addRectangleFond(FPR& w) {
    auto& r = w.add<Rectangle>("RectangleFond");
    place(r, 359, -39, 273, 944, Left | Top);
    border(r, 1, black);
}

void addLine1(FPR& w) {
    // A horizontal segment at y -20 running from x -63 to 650.
    segment(w.add<Line>("Line1"), -63, -20, 650, -20);
}

void addLine2(FPR& w) {
    // A vertical segment at x -43 running from y 0 to 40, left of the window.
    segment(w.add<Line>("Line2"), -43, 0, -43, 40);
}

void addRectangleTbidon(FPR& w) {
    auto& r = w.add<Rectangle>("RectangleTbidon");
    // It has no edge locks, so it stays at its place whatever the window's size.
    place(r, -320, 700, 170, 20, None);
    border(r, 0, black);
}

void addLabelbidon(FPR& w) {
    auto& l = w.add<Label>("labelbidon");
    place(l, -210, 640, 160, 20, Left | Top);
    centredLabel(l, "Sans_titre");
}

void addCanvasBidon(FPR& w) {
    auto& c = w.add<Canvas>("CanvasBidon");
    c.Backdrop = pourcouleur();
    place(c, -53, 266, 20, 20, Left | Top);
    canvasDefaults(c);
}

void addLabel1(FPR& w) {
    auto& l = w.add<Label>("Label1");
    place(l, -412, 21, 180, 159, Left | Top);
    // The two \r characters separate the two paragraphs of the help text.
    centredLabel(l, "  Pour coller le contenu d' un plateau, cliquer à  l'endroit de l'insertion puis sur le "
                    "plateau.\r\r  Pour placer un texte dans un plateau, le faire grisser sur ce plateau ou "
                    "cliquer sur \"Editer\" puis sur le plateau.");
    l.Multiline = true;
}

void addRectangleAide(FPR& w) {
    auto& r = w.add<Rectangle>("RectangleAide");
    // Left 311 lies past the 220-pixel width; the box is locked to the right and bottom edges.
    place(r, 311, 20, 20, 20, Right | Bottom);
    r.FillColor = Color::fromValue(0xE1CF29);
    border(r, 1, white);
}

void addCanvasCadenas(FPR& w) {
    auto& c = w.add<Canvas>("CanvasCadenas");
    c.HelpTag = Langues::LHcanvasCadenas();
    c.Backdrop = OuvertT();
    // The lock canvas sits at the top right, between x 195 and 215, just above LabelAide at y 18.
    place(c, 195, 0, 20, 18, Left | Top);
    canvasDefaults(c);
    c.MouseDown = [&w](int x, int y) { return w.CanvasCadenas_MouseDown(x, y); };
    c.MouseEnter = [&w] { w.CanvasCadenas_MouseEnter(); };
    c.MouseExit = [&w] { w.CanvasCadenas_MouseExit(); };
}

void addLabelAide(FPR& w) {
    auto& l = w.add<Label>("LabelAide");
    l.HelpTag = Langues::LHLabelAide();
    l.TextSize = 13;
    place(l, 197, 18, 18, 18, Left | Top);
    centredLabel(l, "?");
    l.MouseDown = [&w](int x, int y) { return w.LabelAide_MouseDown(x, y); };
    l.MouseEnter = [&w] { w.LabelAide_MouseEnter(); };
    l.MouseExit = [&w] { w.LabelAide_MouseExit(); };
}

// Its edge colour shows only when a drag of the current colour's tab gives it a border.
void addRectangleBidon(FPR& w) {
    auto& r = w.add<Rectangle>("RectangleBidon");
    place(r, -146, 350, 20, 20, Left | Top);
    border(r, 0, Color::fromValue(0xFEFFFE));
}

void addCanvasCorbeille(FPR& w) {
    auto& c = w.add<Canvas>("CanvasCorbeille");
    c.Backdrop = corbeilleAT();
    place(c, 194, 10, 100, 25, Left | Top);
    canvasDefaults(c);
    // It starts hidden; at 100 pixels wide from x 194, it reaches past the window's width.
    c.Visible = false;
    c.DragEnter = [&w](DragItem& item, int action) { return w.CanvasCorbeille_DragEnter(item, action); };
    c.MouseEnter = [&w] { w.CanvasCorbeille_MouseEnter(); };
    c.MouseWheel = [&w](int x, int y, int dx, int dy) { return w.CanvasCorbeille_MouseWheel(x, y, dx, dy); };
}

void addCanvasminiA(FPR& w) {
    auto& c = w.add<Canvas>("CanvasminiA");
    c.Backdrop = MiniB2();
    // It is locked to the left and bottom, so it follows the bottom edge as the palette's height
    // changes.
    place(c, 2, 780, 10, 10, Left | Bottom);
    canvasDefaults(c);
    c.MouseEnter = [&w] { w.CanvasminiA_MouseEnter(); };
    c.MouseExit = [&w] { w.CanvasminiA_MouseExit(); };
    c.MouseDown = [&w](int x, int y) { return w.CanvasminiA_MouseDown(x, y); };
}

} // namespace form
