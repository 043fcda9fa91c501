#include "shell/FAccueil.h"

#include "palette/FPR.h"
#include "shell/Fapropos.h"
#include "shell/Langues.h"
#include "shell/ScriptBridges.h"

namespace {

constexpr Color welcomePink = Color::fromValue(0xFF0050);

void setPlace(Control& control, int left, int top, int width, int height, int tabIndex) {
    control.Place(left, top, width, height);
    control.TabIndex = tabIndex;
    control.LockLeft = true;
    control.LockTop = true;
}

} // namespace

void FAccueil::Layout() {
    Width = 190;
    Height = 350;
    Frame = static_cast<int>(FrameKind::Sheet);
    Title = "";
    // Always hidden or attached to the palette right after creation, so it is created hidden.
    Visible = false;
    Composite = true;
    HasBackColor = false;
    CloseButton = false;
    Resizeable = false;
    LiveResize = false;
    MaximizeButton = false;
    MinimizeButton = false;
    MinWidth = 64;
    MinHeight = 64;
    MaxWidth = 32000;
    MaxHeight = 32000;
    Placement = 0;
    MacProcID = 0;
    FullScreen = false;
    MenuBarVisible = true;
}

void FAccueil::CreateControls() {
    auto& text = add<Label>("Label1");
    setPlace(text, 20, 20, 150, 293, 0);
    text.Multiline = true;
    text.TextColor = welcomePink;
    text.TextAlign = Label::AlignLeft;
    text.LockRight = true;
    text.Text =
        "     Pour coller le contenu d'un plateau, cliquer à  l'endroit où vous souhaitez le coller, "
        "puis sur le plateau.\r\r"
        "     Pour placer un texte dans un plateau,  faire un grisser-déposer ou cliquer sur le carré "
        "bicolore à droite.\r\r"
        "     Pour accéder aux helptags ou aux menus, cliquer sur l'icône de Quillobanks dans la zone de "
        "notification ou relancer Quillobanks.";

    auto& box = add<CheckBox>("CheckBox1");
    setPlace(box, 18, 310, 18, 20, 6);
    box.Caption = "Sans_titre";
    box.Value = false;
    box.State = 0;
    box.Action = [this] { CheckBox1_Action(); };

    auto& ok = add<PushButton>("PushButton1");
    setPlace(ok, 115, 310, 55, 20, 7);
    ok.Caption = "OK";
    ok.Default = true;
    ok.Cancel = false;
    ok.ButtonStyle = 7;
    ok.Action = [this] { PushButton1_Action(); };

    auto& words = add<Label>("LabelNePlus");
    words.Text = Langues::LLabelNeplus();
    words.TextSize = 9;
    setPlace(words, 38, 309, 56, 27, 5);
    words.Multiline = true;
    words.TextColor = welcomePink;
    words.TextAlign = Label::AlignLeft;
    words.MouseEnter = [this] { LabelNePlus_MouseEnter(); };
    words.MouseExit = [this] { LabelNePlus_MouseExit(); };

    auto& focusTaker = add<PushButton>("PushButton2");
    setPlace(focusTaker, 257, 228, 80, 20, 8);
    focusTaker.Caption = "Sans_titre";
    focusTaker.Default = false;
    focusTaker.Cancel = false;
    focusTaker.ButtonStyle = 0;
}

void FAccueil::Event_Open() {
    PushButton2().SetFocus();
    FPR::instance().AfficherHT();
}

// Only OK puts the window away, and only by hiding it: a close from the window manager would take the
// window with its question (msgencours) still up, and the program could never quit. Quitting closes it.
bool FAccueil::Event_CancelClose(bool appQuitting) {
    return !appQuitting;
}

void FAccueil::CheckBox1_Action() {
    FPR& palette = FPR::instance();
    palette.NePas = CheckBox1().Value;
    palette.Contenumodifie();
}

void FAccueil::PushButton1_Action() {
    instance().Visible = false;
    MasquerQuillobanks({});
    Fapropos::closeIfOpen();
    FPR::instance().msgencours = false;
}

// The words beside the box do not react: a click on them leaves the box as it is.
void FAccueil::LabelNePlus_MouseEnter() {}
void FAccueil::LabelNePlus_MouseExit() {}
