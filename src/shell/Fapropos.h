#pragma once
#include "framework/Canvas.h"
#include "framework/Label.h"
#include "framework/Window.h"
#include "framework/WindowRegistry.h"

// The About window: icon, name, version, credit and two links, to the maker's mail address and
// web site. Created anew by the first reference after it was closed.
class Fapropos : public Window, public SingleInstance<Fapropos> {
  public:
    static constexpr const char* ClassName = "Fapropos";
    Fapropos() : Window(ClassName) {}

    // Closes the open About window; never creates one.
    static void closeIfOpen();

    void Layout() override;
    void CreateControls() override;

    Canvas& Canvas1() const { return control<Canvas>("Canvas1"); }
    Label& StaticText1() const { return control<Label>("StaticText1"); }
    Label& StaticText2() const { return control<Label>("StaticText2"); }
    Label& StaticText3() const { return control<Label>("StaticText3"); }
    Label& StaticText4() const { return control<Label>("StaticText4"); }
    Label& StaticText5() const { return control<Label>("StaticText5"); }

    bool StaticText4_MouseDown(int x, int y);
    void StaticText4_MouseExit();
    void StaticText4_MouseMove(int x, int y);
    void StaticText5_MouseEnter();
    bool StaticText5_MouseDown(int x, int y);
    void StaticText5_MouseExit();
    void StaticText5_MouseMove(int x, int y);

  private:
    void highlight(Label& link);
    void unhighlight(Label& link);
};
