#pragma once
#include "framework/CheckBox.h"
#include "framework/Label.h"
#include "framework/PushButton.h"
#include "framework/Window.h"
#include "framework/WindowRegistry.h"

// The Welcome window: a sheet of the palette that explains pasting and filling a plate, with a
// "do not show again" box. Created once per run, hidden rather than closed.
class FAccueil : public Window, public SingleInstance<FAccueil> {
  public:
    static constexpr const char* ClassName = "FAccueil";
    FAccueil() : Window(ClassName) {}

    void Layout() override;
    void CreateControls() override;
    void Event_Open() override;
    bool Event_CancelClose(bool appQuitting) override;

    Label& Label1() const { return control<Label>("Label1"); }
    CheckBox& CheckBox1() const { return control<CheckBox>("CheckBox1"); }
    PushButton& PushButton1() const { return control<PushButton>("PushButton1"); }
    Label& LabelNePlus() const { return control<Label>("LabelNePlus"); }
    // Lies outside the window: it takes the focus so that no visible control holds it.
    PushButton& PushButton2() const { return control<PushButton>("PushButton2"); }

    void CheckBox1_Action();
    void PushButton1_Action();
    void LabelNePlus_MouseEnter();
    void LabelNePlus_MouseExit();
};
