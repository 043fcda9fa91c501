/*
 * Builds the plate editor's window: its frame and sizes, then its controls, whose creation order
 * sets their stacking. Shared helpers give the name and text fields the same setup and lay a
 * placeholder label over each field. Every field and swatch hands its events to the window's own
 * handlers through lambdas that capture this.
 */
#include "editor/FEdition.h"

#include "palette/FPR.h"
#include "shell/Langues.h"
#include "shell/Pictures.h"

namespace {
const Color white(0xFF, 0xFF, 0xFF);
const Color black(0, 0, 0);

// Only the left and top edges are locked, so a control stays where it is on resize unless the
// caller also locks the right and bottom edges, as the text field does.
void PlaceFromTopLeft(Control& c, int left, int top, int width, int height) {
    c.Place(left, top, width, height);
    c.LockLeft = true;
    c.LockTop = true;
}

// The name and text fields share everything but their shape.
void MakeField(TextArea& field, bool multiline, int tabIndex, const std::string& helpTag) {
    field.Border = false;
    field.Multiline = multiline;
    // The vertical scrollbar follows Multiline, so only the text field scrolls.
    field.ScrollbarVertical = multiline;
    field.Styled = true;
    field.UseFocusRing = false;
    field.TextColor = black;
    field.HasBackColor = true;
    field.BackColor = white;
    field.AcceptTabs = false;
    field.SpellCheck = true;
    field.TabIndex = tabIndex;
    field.HelpTag = helpTag;
}

void MakePlaceholder(Label& label, Control& field, const std::string& text, Color colour) {
    // The label is given its field as its parent and is drawn opaque. The caller chooses its
    // colour: white for the name, black for the text.
    label.Parent = &field;
    label.Text = text;
    label.TextColor = colour;
    label.TextAlign = Label::AlignLeft;
    label.Selectable = false;
    label.Transparent = false;
}
} // namespace

void FEdition::Layout() {
    Title = Langues::LTitreEditionduplateau();
    Frame = static_cast<int>(FrameKind::Document);
    Width = 400;
    Height = 220;
    MinWidth = 240;
    MinHeight = 135;
    MaxWidth = 32000;
    MaxHeight = 32000;
    Placement = 0;
    Visible = false;
    Resizeable = true;
    LiveResize = true;
    CloseButton = true;
    MaximizeButton = true;
    MinimizeButton = false;
    HasBackColor = true;
    BackColor = Color(0x64, 0x2E, 0xB0);
    Composite = true;
    FullScreen = false;
    MenuBarVisible = true;
}

void FEdition::CreateControls() {
    _CreateControls0();
}

// Creation order is the stacking order: the background lies under everything.
void FEdition::_CreateControls0() {
    Rectangle& fond = add<Rectangle>("RectangleFond");
    // The background starts at x 464, beyond the window's first width of 400, and at y -56, and it
    // is 3200 pixels square. It is locked to the left and top, so it shows only once the window is
    // wider than 464.
    PlaceFromTopLeft(fond, 464, -56, 3200, 3200);
    fond.FillColor = white;
    fond.BorderWidth = 1;
    fond.TopLeftColor = black;
    fond.BottomRightColor = black;
    fond.TabIndex = 15;

    TextArea& name = add<TextArea>("TextArea1");
    PlaceFromTopLeft(name, 10, 10, 160, 20);
    MakeField(name, false, 0, Langues::LHEditionNom());
    name.MouseDown = [this](int x, int y) { return TextArea1_MouseDown(x, y); };
    name.TextChange = [this] { TextArea1_TextChange(); };
    name.MostBytes = [this] { return TextArea1_MostBytes(); };
    name.EditCut = [this] { TextArea1_EditCut(); };

    Label& namePlaceholder = add<Label>("Labelnom");
    // The placeholder sits five pixels right of its field's left edge and at the field's top.
    PlaceFromTopLeft(namePlaceholder, 15, 10, 104, 20);
    MakePlaceholder(namePlaceholder, name, Langues::LLabelNom(), white);

    TextArea& text = add<TextArea>("TextArea0");
    PlaceFromTopLeft(text, 10, 40, 380, 170);
    text.LockRight = true;
    text.LockBottom = true;
    MakeField(text, true, 1, Langues::LHEditionContenu());
    text.MouseDown = [this](int x, int y) { return TextArea0_MouseDown(x, y); };
    text.TextChange = [this] { TextArea0_TextChange(); };
    text.MostBytes = [this] { return TextArea0_MostBytes(); };
    text.EditCut = [this] { TextArea0_EditCut(); };

    Label& textPlaceholder = add<Label>("LabelContenu");
    PlaceFromTopLeft(textPlaceholder, 15, 40, 84, 20);
    MakePlaceholder(textPlaceholder, text, Langues::LLabelContenu(), black);

    Canvas& swatch = add<Canvas>("Canvas1");
    PlaceFromTopLeft(swatch, 180, 10, 20, 20);
    swatch.Backdrop = pourcouleur();
    swatch.TabIndex = 11;
    swatch.UseFocusRing = true;
    swatch.AcceptFocus = false;
    swatch.DoubleBuffer = false;
    swatch.EraseBackground = true;
    swatch.HelpTag = Langues::LHEditionCanvasCouleur();
    swatch.MouseDown = [this](int x, int y) { return Canvas1_MouseDown(x, y); };

    Rectangle& standard = add<Rectangle>("Rectangle1");
    // This rectangle sits 10 pixels right of the swatch, which ends at 200. PutEditedPlate reads
    // its Visible as the flag that the plate has its own colour.
    PlaceFromTopLeft(standard, 210, 10, 20, 20);
    standard.FillColor = white;
    standard.BorderWidth = 0;
    standard.TopLeftColor = black;
    standard.BottomRightColor = black;
    standard.TabIndex = 12;
    standard.HelpTag = Langues::LHEditionRectangleCouleurB();
    standard.MouseDown = [this](int x, int y) { return Rectangle1_MouseDown(x, y); };

    // Above the content area: it takes the focus so that no visible control shows it.
    TextArea& sink = add<TextArea>("TextArea2");
    // With a top of -86 and a height of 30, the field ends at -56, wholly above the window's top
    // edge.
    PlaceFromTopLeft(sink, 81, -86, 100, 30);
    sink.Multiline = true;
    sink.ScrollbarVertical = true;
    sink.Styled = true;
    sink.TextColor = black;
    sink.TabIndex = 16;
}

// Every new editor tells the palette's hide button that it hides two windows now.
void FEdition::Event_Open() {
    FPR::instance().CanvasminiA().HelpTag = Langues::LHCanvasMiniAE();
    TextArea2().SetFocus();
}
