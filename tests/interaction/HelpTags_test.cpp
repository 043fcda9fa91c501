/*
 * Tests the help tags of the palette and the editor window: AfficherHT fills every tag and sets
 * EtatHT to 2, CacherHT empties them and sets it to 1, and Changercouleur moves the current-tab
 * text to the new current colour only while EtatHT is 2. The hide button's text depends on whether
 * the editor window shows, and switching off builds a hidden editor when none is open. A double
 * click on the background and hovering over the help label are checked as well.
 */
#include "HelpTexts.h"
#include "OpenPalette.h"

#include "editor/FEdition.h"

#include <string>

namespace {

using HelpTags = OpenPalette;

// Every help tag that the two switches walk over, with the text it has now.
void ExpectPaletteTags(const FPR& w, const std::string& tab, const std::string& current, int currentTab,
                       const std::string& padlock, const std::string& label, const std::string& hide,
                       const std::string& plate, const std::string& edit) {
    // Tabs 1 to 6 are checked; the one numbered currentTab carries the current-tab text, the
    // others the plain tab text.
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(w.rectanglecouleur[k]->HelpTag.get(), k == currentTab ? current : tab) << "tab " << k;
    EXPECT_EQ(w.CanvasCadenas().HelpTag.get(), padlock);
    EXPECT_EQ(w.LabelAide().HelpTag.get(), label);
    EXPECT_EQ(w.CanvasminiA().HelpTag.get(), hide);
    // All 25 rows are checked whether shown or not, each with its plate rectangle and its edit
    // button.
    for (int n = 1; n <= 25; ++n) {
        EXPECT_EQ(w.rectangleTligne[n]->HelpTag.get(), plate) << "row " << n;
        EXPECT_EQ(w.canvasligne[n]->HelpTag.get(), edit) << "row " << n;
    }
}

void ExpectEditorTags(const FEdition& ed, const std::string& text, const std::string& name,
                      const std::string& swatch, const std::string& standard) {
    EXPECT_EQ(ed.TextArea0().HelpTag.get(), text);
    EXPECT_EQ(ed.TextArea1().HelpTag.get(), name);
    EXPECT_EQ(ed.Canvas1().HelpTag.get(), swatch);
    EXPECT_EQ(ed.Rectangle1().HelpTag.get(), standard);
}

TEST_F(HelpTags, SwitchedOnTheyFollowTheCurrentTabAndTheEditor) {
    FPR& w = open(ColourThreeStore());
    // Store 3 opens on colour 3, so tab 3 carries the current-tab text; the editor is not shown
    // yet, hence the one-window hide text.
    w.AfficherHT();
    EXPECT_EQ(w.EtatHT, 2);
    ExpectPaletteTags(w, help::tab, help::currentTab, 3, help::padlock, help::helpLabel, help::hideOneWindow,
                      help::plate, help::editButton);
    ExpectEditorTags(FEdition::instance(), help::editorText, help::editorName, help::editorSwatch,
                     help::editorStandard);
    // Tab 7 gets no tag.
    EXPECT_EQ(w.rectanglecouleur[7]->HelpTag.get(), "");

    // Changing colour while EtatHT is 2 moves the current-tab text from tab 3 to tab 5.
    w.couleurencours = 5;
    w.Changercouleur();
    EXPECT_EQ(w.rectanglecouleur[5]->HelpTag.get(), help::currentTab);
    EXPECT_EQ(w.rectanglecouleur[3]->HelpTag.get(), help::tab);

    // With the editor shown, applying the tags again switches the hide button to the two-window
    // text.
    FEdition::instance().Show();
    w.AfficherHT();
    EXPECT_EQ(w.CanvasminiA().HelpTag.get(), help::hideTwoWindows);
}

TEST_F(HelpTags, OnlyStateTwoReappliesThemOnARedraw) {
    FPR& w = open(ColourThreeStore());
    // Tags are first applied with colour 3 current, then EtatHT is forced to each state other than
    // 2 before changing to colour 5; tab 3 must still carry the current-tab text and EtatHT must
    // be left as forced.
    for (int state : {0, 1, 3}) {
        w.couleurencours = 3;
        w.AfficherHT();
        w.EtatHT = state;
        w.couleurencours = 5;
        w.Changercouleur();
        EXPECT_EQ(w.rectanglecouleur[3]->HelpTag.get(), help::currentTab) << state;
        EXPECT_EQ(w.rectanglecouleur[5]->HelpTag.get(), help::tab) << state;
        EXPECT_EQ(w.EtatHT, state);
    }
}

TEST_F(HelpTags, SwitchedOffEveryTagIsEmptyIncludingTheHiddenEditors) {
    FPR& w = open(ColourThreeStore());
    w.AfficherHT();
    w.CacherHT();
    EXPECT_EQ(w.EtatHT, 1);
    ExpectPaletteTags(w, "", "", 3, "", "", "", "", "");
    ExpectEditorTags(FEdition::instance(), "", "", "", "");
}

TEST_F(HelpTags, SwitchingOffWithoutAnEditorBuildsOneThatTagsTheHideButton) {
    FPR& w = open(ColourThreeStore());
    w.AfficherHT();
    // Closed rather than hidden, so no editor instance is left.
    FEdition::instance().Close();
    ASSERT_EQ(FEdition::ifOpen(), nullptr);

    // CacherHT builds a hidden editor to empty its tags, and from then on the hide button carries
    // the two-window text while the padlock is empty.
    w.CacherHT();
    ASSERT_NE(FEdition::ifOpen(), nullptr);
    EXPECT_FALSE(FEdition::ifOpen()->Visible);
    ExpectEditorTags(*FEdition::ifOpen(), "", "", "", "");
    EXPECT_EQ(w.CanvasminiA().HelpTag.get(), help::hideTwoWindows);
    EXPECT_EQ(w.CanvasCadenas().HelpTag.get(), "");
}

TEST_F(HelpTags, ADoubleClickOnTheBackgroundComesToTheFrontWithTagsOn) {
    FPR& w = open(ColourThreeStore());
    w.Show();
    ASSERT_EQ(w.EtatHT, 1);
    // (5, 100) lies on the palette's background, away from the tabs and plates.
    harness.doubleClick(w, 5, 100);
    EXPECT_EQ(w.EtatHT, 2);
    EXPECT_EQ(w.LabelAide().HelpTag.get(), help::helpLabel);
    ASSERT_FALSE(harness.platform().scripts.empty());
    EXPECT_EQ(ScriptText(harness.platform().scripts.front()), "168 Quillobanks");
}

TEST_F(HelpTags, TheHelpLabelLightsUpUnderThePointer) {
    FPR& w = open(ColourThreeStore());
    // Over the label its text turns white; once the pointer moves away it takes back CouleurB[3],
    // the entry of colour 3, current in this store.
    harness.moveOnto(w.LabelAide());
    EXPECT_EQ(w.LabelAide().TextColor.get(), RGB(0xFF, 0xFF, 0xFF));
    harness.moveTo(w, 100, 100);
    EXPECT_EQ(w.LabelAide().TextColor.get(), w.CouleurB[3]);
}

} // namespace
