#pragma once
#include "framework/Application.h"

#include <string>

// The application object. It keeps no state: every flag it reads or writes is the palette's.
class quillobanks : public Application {
  public:
    // Takes MenuBar1 as the menu bar and binds the menu handlers by item name.
    quillobanks();

    // Never refuses the quit.
    bool Event_CancelClose() override;
    void Event_Open() override;
    void Event_Activate() override;
    void Event_Deactivate() override;
    bool Event_HandleAppleEvent(const AppleEvent& event, const std::string& eventClass,
                                const std::string& eventID) override;

    bool EditPaste_Action();
    bool MenuAPropos_Action(int index);
    bool MenuAideA_Action();
    bool menuAfficherHelptags_Action();
    bool menucacherhelptags_Action();
    bool QuillobanksPreferences_Action();
};
