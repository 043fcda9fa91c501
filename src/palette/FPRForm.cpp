/*
 * Sets up the palette window FPR. Layout fixes its frame, colour, title and buttons, and allows
 * only a fixed 220-pixel width with a height between the palette's minimum and maximum.
 * CreateControls builds the form from the form pieces, and each piece stacks above those called
 * before it. AddMenuHandlers binds the one menu item to Untitled_Action.
 */
#include "interaction/PaletteHeight.h"
#include "palette/FPR.h"
#include "palette/FormParts.h"

void FPR::Layout() {
    Width = 220;
    // The window opens at the largest height it allows.
    Height = kPaletteMaxHeight;
    // Only the height can change.
    MinWidth = 220;
    MaxWidth = 220;
    MinHeight = kPaletteMinHeight;
    MaxHeight = kPaletteMaxHeight;
    Placement = 0;
    Frame = static_cast<int>(FrameKind::GlobalFloating);
    Composite = true;
    HasBackColor = true;
    BackColor = Color::fromValue(0xFF1065);
    Title = "Quillobanks ";
    Visible = false;
    FullScreen = false;
    MenuBarVisible = true;
    CloseButton = true;
    Resizeable = true;
    LiveResize = true;
    MaximizeButton = true;
    MinimizeButton = true;
    MacProcID = 0;
}

// The order is the stacking order the palette was drawn with, rows 3, 4 and 11 to 13 included.
void FPR::CreateControls() {
    using namespace form;
    FPR& w = *this;
    // A full row adds its plate first and then its edit button, so the button lies above the
    // plate.
    auto addRow = [&w](int n) {
        addPlate(w, n);
        addEditButton(w, n);
    };
    addCanvas26(w);
    addRectangleFond(w);
    addPlate(w, 1);
    addPlate(w, 2);
    // The edit buttons of rows 1 to 4 come right after plates 1 and 2, so plates 3 and 4, added
    // near the end, lie above their own buttons and above rows 5 to 20.
    for (int n = 1; n <= 4; ++n)
        addEditButton(w, n);
    for (int n = 5; n <= 10; ++n)
        addRow(n);
    for (int n = 11; n <= 13; ++n)
        addPlate(w, n);
    // Plates 11 to 13 are all added before their three edit buttons, so each button still lies
    // above its plate.
    for (int n = 11; n <= 13; ++n)
        addEditButton(w, n);
    for (int n = 14; n <= 20; ++n)
        addRow(n);
    addPlate(w, 4);
    addPlate(w, 3);
    addTimer(w, 2);
    addLine1(w);
    addTimer(w, 3);
    addLine2(w);
    addSpareTab(w);
    for (int n = 21; n <= 25; ++n)
        addRow(n);
    addRectangleTbidon(w);
    // One colour tab is added for each k from 1 to kColours.
    for (int k = 1; k <= kColours; ++k)
        addTab(w, k);
    addLabelbidon(w);
    addCanvasBidon(w);
    addLabel1(w);
    for (int t : {5, 6, 7})
        addTimer(w, t);
    addRectangleAide(w);
    addTimer(w, 8);
    addCanvasCadenas(w);
    addLabelAide(w);
    addRectangleBidon(w);
    addTimer(w, 9);
    addCanvasCorbeille(w);
    addTimer(w, 1);
    addTimer(w, 10);
    addCanvasminiA(w);
    addTimer(w, 4);
    addTimer(w, 11);
}

void FPR::AddMenuHandlers() {
    // The menu handler ignores its int argument and returns what Untitled_Action returns.
    AddMenuHandler("Untitled", [this](int) { return Untitled_Action(); });
}

bool FPR::Untitled_Action() {
    // The menu item always reports itself handled and does nothing else.
    return true;
}
