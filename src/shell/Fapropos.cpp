/*
 * Builds the About window, 220 by 220 on a black background: a disabled icon canvas over five
 * centred labels, two of which act as links to the maker's mail address and web site. While the
 * pointer moves over a link it turns white and the window's cursor becomes a finger; leaving the
 * link returns it to grey with the standard pointer. A click hands the address to ShowURLOrSaySo.
 * Other windows use closeIfOpen to dismiss the window without making one.
 */
#include "shell/Fapropos.h"

#include "framework/System.h"
#include "shell/Langues.h"
#include "shell/MakerAddresses.h"
#include "shell/Opening.h"
#include "shell/Pictures.h"

namespace {

constexpr Color linkGrey = Color::fromValue(0x9A9B9E);
constexpr Color nearWhite = Color::fromValue(0xFEFFFE);
constexpr Color white = Color::fromValue(0xFFFFFF);

// Every label spans the full 220-pixel width from x 0 and is centred, so callers choose only top,
// height, size, colour, wrapping and text. The label is returned so each caller can set its tab
// index and handlers.
Label& addLabel(Window& window, const std::string& name, int top, int height, int size, Color colour,
                bool multiline, const std::string& text) {
    auto& label = window.add<Label>(name);
    label.Place(0, top, 220, height);
    label.TextSize = size;
    label.TextColor = colour;
    label.Multiline = multiline;
    label.TextAlign = Label::AlignCenter;
    label.Text = text;
    return label;
}

} // namespace

void Fapropos::closeIfOpen() {
    // Goes through ifOpen, which yields null when no About window is open, so no window is created
    // just to be closed.
    if (Fapropos* open = ifOpen()) open->Close();
}

void Fapropos::Layout() {
    Width = 220;
    Height = 220;
    Placement = 2;
    Frame = static_cast<int>(FrameKind::Document);
    Title = "";
    HasBackColor = true;
    BackColor = Color::fromValue(0x000000);
    CloseButton = true;
    Resizeable = false;
    LiveResize = false;
    MaximizeButton = false;
    MinimizeButton = false;
    Visible = true;
}

void Fapropos::CreateControls() {
    auto& icon = add<Canvas>("Canvas1");
    icon.Place(70, 23, 64, 64);
    icon.Backdrop = icone64();
    icon.Enabled = false;
    icon.AutoDeactivate = false;
    icon.UseFocusRing = true;
    icon.TabIndex = 0;

    // Tab indexes follow creation order, not screen order: the credit at top 150 gets 1, before
    // the name at top 95.
    addLabel(*this, "StaticText1", 150, 52, 12, linkGrey, true, Langues::LLABGratuiciel()).TabIndex = 1;
    auto& name = addLabel(*this, "StaticText2", 95, 25, 20, nearWhite, true, "Quillobanks");
    name.Bold = true;
    name.TabIndex = 2;
    addLabel(*this, "StaticText3", 115, 17, 12, nearWhite, false, Langues::LLABVersion()).TabIndex = 3;

    auto& mail = addLabel(*this, "StaticText4", 189, 14, 12, linkGrey, true, MakerMailAddress);
    mail.TabIndex = 4;
    // The mail link has no MouseEnter handler, so it is highlighted by MouseMove, which runs on
    // each movement over it.
    mail.MouseDown = [this](int x, int y) { return StaticText4_MouseDown(x, y); };
    mail.MouseExit = [this] { StaticText4_MouseExit(); };
    mail.MouseMove = [this](int x, int y) { StaticText4_MouseMove(x, y); };

    auto& site = addLabel(*this, "StaticText5", 203, 14, 12, linkGrey, false, MakerWebSite);
    site.TabIndex = 5;
    site.MouseEnter = [this] { StaticText5_MouseEnter(); };
    site.MouseDown = [this](int x, int y) { return StaticText5_MouseDown(x, y); };
    site.MouseExit = [this] { StaticText5_MouseExit(); };
    site.MouseMove = [this](int x, int y) { StaticText5_MouseMove(x, y); };
}

// These handlers change the cursor of the whole window, not of one label, so leaving either link
// restores the standard pointer everywhere.
void Fapropos::highlight(Label& link) {
    link.TextColor = white;
    MouseCursor = Cursors::FingerPointer;
}

void Fapropos::unhighlight(Label& link) {
    link.TextColor = linkGrey;
    MouseCursor = Cursors::StandardPointer;
}

bool Fapropos::StaticText4_MouseDown(int, int) {
    // Opens MakerMailURL, not the MakerMailAddress text the label shows.
    ShowURLOrSaySo(MakerMailURL);
    return false;
}

void Fapropos::StaticText4_MouseExit() {
    unhighlight(StaticText4());
}
void Fapropos::StaticText4_MouseMove(int, int) {
    highlight(StaticText4());
}
void Fapropos::StaticText5_MouseEnter() {
    highlight(StaticText5());
}

bool Fapropos::StaticText5_MouseDown(int, int) {
    // LSITE defaults to MakerWebSite, so the link opens the same site the label shows unless a
    // translation supplies another address.
    ShowURLOrSaySo(Langues::LSITE());
    // Sets the About window visible again once the address has been handed off.
    instance().Visible = true;
    return false;
}

void Fapropos::StaticText5_MouseExit() {
    unhighlight(StaticText5());
}
void Fapropos::StaticText5_MouseMove(int, int) {
    highlight(StaticText5());
}
