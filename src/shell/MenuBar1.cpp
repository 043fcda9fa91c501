/*
 * Builds the one menu bar. The constructor appends the Edit menu and then the Help menu, so their
 * order in the bar follows the order of the calls. Each item is made through the item helper.
 */
#include "shell/MenuBar1.h"

#include "shell/Langues.h"

#include <memory>

namespace {

// Makes an item of the given kind, auto-enabled, with a shortcut that defaults to empty.
template <class Item = MenuItem>
std::unique_ptr<MenuItem> item(const std::string& name, const std::string& text,
                               const std::string& shortcut = {}) {
    auto made = std::make_unique<Item>(name, text);
    made->AutoEnable = true;
    made->KeyboardShortcut = shortcut;
    return made;
}

} // namespace

MenuBar1& MenuBar1::instance() {
    static MenuBar1 bar;
    return bar;
}

MenuBar1::MenuBar1() {
    Untitled0();
    Untitled1();
}

void MenuBar1::Untitled0() {
    Append(item<AppleMenuItem>("EditMenu", "Edition"));
    // Child finds the menu just appended by its name, so this name must match the one given to
    // Append.
    MenuItem& edit = *Child("EditMenu");
    edit.Append(item("EditCut", Langues::LMCouper(), "Cmd+X"));
    edit.Append(item("EditCopy", Langues::LMCopier(), "Cmd+C"));
    edit.Append(item("EditPaste", Langues::LMColler(), "Cmd+V"));
    edit.Append(item("UntitledMenu0", "-"));
    edit.Append(item("EditSelectAll", Langues::LMToutSelectionner(), "Cmd+A"));
}

void MenuBar1::Untitled1() {
    Append(item("MenuAide", Langues::LMAide()));
    MenuItem& help = *Child("MenuAide");
    help.Append(item("MenuAideA", Langues::LMAideA(), "Cmd+?"));
    help.Append(item("UntitledSeparator", "-"));
    auto about = item<AppleMenuItem>("MenuAPropos", Langues::LMApropos());
    // Index is set while `about` still holds the item; after the move it no longer does.
    about->Index = 0;
    help.Append(std::move(about));
}
