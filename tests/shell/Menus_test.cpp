/*
 * Checks the menu bar's layout and what choosing its items does. The first test reads MenuBar1
 * directly and walks a table of expected items in order, keeping one running index per menu. The
 * other tests start the program, choose items through the app's menuChosen, and read the outcome
 * from the harness platform, the window registry or the palette's EtatHT.
 */
#include "ShellProgram.h"

#include "framework/WindowRegistry.h"
#include "shell/Fapropos.h"
#include "shell/MenuBar1.h"

namespace {

class Menus : public ShellProgram {
  protected:
    void SetUp() override {
        start([](FPR& loaded) { loaded.NePas = true; });
    }
    // Looks the item up by name in the app's bar, then gives the harness one turn so whatever the
    // choice starts can settle. A failed ASSERT_NE here returns only from this helper, not from
    // the test.
    void choose(const std::string& name) {
        const MenuItem* item = app->MenuBar->Child(name);
        ASSERT_NE(item, nullptr) << name;
        app->menuChosen(*item);
        h().turn();
    }
};

TEST(MenuBar, HoldsTheEditMenuThenTheHelpMenu) {
    const MenuBar1& bar = MenuBar1::instance();
    ASSERT_EQ(bar.children().size(), 2u);
    const MenuItem& edit = *bar.children()[0];
    EXPECT_EQ(edit.Name, "EditMenu");
    EXPECT_EQ(edit.Text, "Edition");
    EXPECT_EQ(edit.kind(), MenuItem::Kind::Application);
    const MenuItem& help = *bar.children()[1];
    EXPECT_EQ(help.Name, "MenuAide");
    EXPECT_EQ(help.Text, "Aide");

    struct Expected {
        const MenuItem* menu;
        const char* name;
        const char* text;
        const char* shortcut;
    };
    const Expected items[] = {
        {&edit, "EditCut", "Couper", "Cmd+X"},
        {&edit, "EditCopy", "Copier", "Cmd+C"},
        {&edit, "EditPaste", "Coller", "Cmd+V"},
        {&edit, "UntitledMenu0", "-", ""},
        {&edit, "EditSelectAll", "Tout Sélectionner", "Cmd+A"},
        {&help, "MenuAideA", "Aide à Quillobanks", "Cmd+?"},
        {&help, "UntitledSeparator", "-", ""},
        {&help, "MenuAPropos", "A propos de Quillobanks", ""},
    };
    std::size_t editIndex = 0, helpIndex = 0;
    for (const auto& e : items) {
        // Each row advances its own menu's index, so rows of the two menus may be interleaved
        // while each menu is still checked in order.
        std::size_t& index = e.menu == &edit ? editIndex : helpIndex;
        // Checked before indexing, so a menu with too few children fails instead of reading past
        // its end.
        ASSERT_LT(index, e.menu->children().size()) << e.name;
        const MenuItem& item = *e.menu->children()[index++];
        EXPECT_EQ(item.Name, e.name);
        EXPECT_EQ(item.Text, e.text) << e.name;
        EXPECT_EQ(item.KeyboardShortcut, e.shortcut) << e.name;
    }
    // Matching counts at the end show that neither menu holds extra items.
    EXPECT_EQ(editIndex, edit.children().size());
    EXPECT_EQ(helpIndex, help.children().size());
    EXPECT_EQ(help.Child("MenuAPropos")->kind(), MenuItem::Kind::Application);
    EXPECT_EQ(help.Child("MenuAPropos")->Index, 0);

    // These names must not be reachable from the bar, although the help tag handlers exist and are
    // called directly in a later test.
    for (const char* unreachable :
         {"menuAfficherHelptags", "menucacherhelptags", "QuillobanksPreferences", "Untitled"})
        EXPECT_EQ(bar.Child(unreachable), nullptr) << unreachable;
}

TEST_F(Menus, PasteIsLeftToTheStandardHandling) {
    choose("EditPaste");
    EXPECT_EQ(h().platform().editActions, std::vector<std::string>{"EditPaste"});
}

TEST_F(Menus, AboutChosenTwiceKeepsOneWindow) {
    choose("MenuAPropos");
    Fapropos* first = Fapropos::ifOpen();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->Visible.get());
    choose("MenuAPropos");
    EXPECT_EQ(Fapropos::ifOpen(), first);
    int abouts = 0;
    // Counts open windows of the About class, so a second instance would show even if ifOpen kept
    // returning the first.
    for (Window* w : WindowRegistry::openWindows())
        abouts += w->className() == Fapropos::ClassName;
    EXPECT_EQ(abouts, 1);
}

TEST_F(Menus, HelpOpensTheHelpFileOrSaysItIsMissing) {
    choose("MenuAideA");
    // Exactly one of the two happens: the help document is opened, or an alert says it is missing.
    // Nothing goes through the standard edit handling.
    EXPECT_EQ(h().platform().documents.size() + h().platform().alerts.size(), 1u);
    EXPECT_TRUE(h().platform().editActions.empty());
}

TEST_F(Menus, TheHelpTagHandlersSwitchTheTags) {
    EXPECT_TRUE(app->menucacherhelptags_Action());
    EXPECT_EQ(palette().EtatHT, 1);
    EXPECT_TRUE(app->menuAfficherHelptags_Action());
    EXPECT_EQ(palette().EtatHT, 2);
}

} // namespace
