#pragma once
#include "framework/FolderItem.h"
#include "framework/FolderListing.h"
#include "framework/Label.h"
#include "framework/OwnerLock.h"
#include "framework/PushButton.h"
#include "framework/Window.h"
#include "framework/WindowRegistry.h"

#include <optional>
#include <vector>

namespace cleanslate {

// The cleaner's only window: it lists the main program's items in the Preferences folder and
// deletes them when the user confirms. The state is told by PushButton1's caption: "OK" quits.
class FPR : public Window, public SingleInstance<FPR> {
  public:
    static constexpr const char* ClassName = "FPR";
    FPR() : Window(ClassName) {}

    void Layout() override;
    void CreateControls() override;
    void Event_Open() override;
    void Event_Close() override;

    PushButton& PushButton1() const { return control<PushButton>("PushButton1"); }
    Label& Label1() const { return control<Label>("Label1"); }
    PushButton& PushButton2() const { return control<PushButton>("PushButton2"); }

    void PushButton1_Action();
    void PushButton2_Action();

    // The Preferences folder as it was listed: the items are deleted in it, wherever its path leads by then.
    std::optional<FolderListing> folder;
    // Every matching item, in the folder's order; all of them are deleted, however many.
    std::vector<FolderItem> p;
    int NombreFichiers = 0;
    // How the store's lock is taken before the deletion.
    OwnerLockCalls lockCalls = OwnerLockCalls::System();
};

} // namespace cleanslate
