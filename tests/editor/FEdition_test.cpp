/*
 * Checks the editor window on its own: its state as built, the help tag and focus each new
 * instance sets, how its placeholders and text area react to hiding and resizing, and that closing
 * discards the instance. The fixture builds the palette first and closes the editor that opening
 * makes. The next instance() call then creates a fresh editor whose setup can be observed.
 */
#include "editor/FEdition.h"
#include "palette/PaletteFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The editor reaches into the palette as soon as it opens.
class EditorTest : public PaletteTest {
protected:
    // An editor built after the palette: the palette's own opening builds one and clears its help tags.
    FEdition& freshEditor() {
        FPR::instance();
        // Close drops the instance, so the instance() call after it builds the editor under test.
        FEdition::instance().Close();
        return FEdition::instance();
    }
};

TEST_F(EditorTest, ANewEditorIsHiddenWithItsEightControlsAsCreated) {
    FEdition& ed = freshEditor();

    EXPECT_FALSE(ed.Visible);
    EXPECT_EQ(ed.Title.get(), "Edition du plateau");
    EXPECT_EQ(ed.Width, 400);
    EXPECT_EQ(ed.Height, 220);
    EXPECT_EQ(ed.MinWidth, 240);
    EXPECT_EQ(ed.MinHeight, 135);
    EXPECT_EQ(ed.Frame, static_cast<int>(FrameKind::Document));
    EXPECT_FALSE(ed.MinimizeButton);
    EXPECT_TRUE(ed.HasBackColor);
    EXPECT_EQ(ed.BackColor.get(), Color(0x64, 0x2E, 0xB0));
    EXPECT_FALSE(ed.autorisation);

    std::vector<std::string> names;
    for (auto& c : ed.controls())
        names.push_back(c->Name());
    // Order matters here: controls() is compared with a fixed list of all eight names.
    EXPECT_EQ(names, (std::vector<std::string>{"RectangleFond", "TextArea1", "Labelnom", "TextArea0",
                                               "LabelContenu", "Canvas1", "Rectangle1", "TextArea2"}));

    EXPECT_EQ(ed.TextArea1().Text.get(), "");
    EXPECT_EQ(ed.TextArea0().Text.get(), "");
    EXPECT_FALSE(ed.TextArea1().ReadOnly);
    EXPECT_FALSE(ed.TextArea0().ReadOnly);
    EXPECT_FALSE(ed.TextArea1().Multiline);
    EXPECT_TRUE(ed.TextArea0().Multiline);
    EXPECT_EQ(ed.Labelnom().Text.get(), "Nom");
    EXPECT_EQ(ed.Labelnom().TextColor.get(), Color(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(ed.LabelContenu().Text.get(), "Contenu");
    EXPECT_EQ(ed.LabelContenu().TextColor.get(), Color(0, 0, 0));
    // RectangleFond starts at Left 464, past the 400-pixel width, so it is out of view until a
    // plate moves it.
    EXPECT_EQ(ed.RectangleFond().Left, 464);
    EXPECT_TRUE(ed.Rectangle1().Visible);

    EXPECT_EQ(ed.TextArea1().HelpTag.get(), "Écrire ici le nom du plateau.");
    EXPECT_EQ(ed.TextArea0().HelpTag.get(), "Écrire ici le Contenu du plateau (Texte à coller).");
    EXPECT_EQ(ed.Canvas1().HelpTag.get(), "Choisir une couleur pour ce plateau.");
    EXPECT_EQ(ed.Rectangle1().HelpTag.get(), "Revenir à la couleur standard.");
    EXPECT_EQ(ed.TextArea2().HelpTag.get(), "");
}

TEST_F(EditorTest, EachNewEditorTagsTheHideButtonAndTakesTheFocusOutOfSight) {
    FEdition& first = FEdition::instance();
    FPR& palette = FPR::instance();
    // The focus goes to TextArea2, which the resize test shows sits above the content area, out of
    // sight.
    EXPECT_EQ(harness.platform().record(first).focus, &first.TextArea2());
    first.Close();
    // The palette's hide-button tag is emptied by hand so the next instance() can be seen writing
    // it again.
    palette.CanvasminiA().HelpTag = "";

    FEdition& next = FEdition::instance();
    EXPECT_EQ(palette.CanvasminiA().HelpTag.get(),
              "Masquer les fenêtres de Quillobanks.\r\r(Pour les afficher de nouveau, cliquer sur l'icône de "
              "Quillobanks dans la zone de notification ou relancer Quillobanks.)\r");
    EXPECT_EQ(harness.platform().record(next).focus, &next.TextArea2());
}

TEST_F(EditorTest, PlaceholdersHideWithTheirFields) {
    FEdition& ed = FEdition::instance();
    ed.TextArea1().Visible = false;
    // Each placeholder follows its own field: hiding TextArea1 hides Labelnom but leaves
    // LabelContenu, which follows TextArea0.
    EXPECT_FALSE(ed.Labelnom().shown());
    EXPECT_TRUE(ed.LabelContenu().shown());
    ed.TextArea0().Visible = false;
    EXPECT_FALSE(ed.LabelContenu().shown());
}

TEST_F(EditorTest, OnlyTheTextFieldFollowsAResize) {
    FEdition& ed = FEdition::instance();
    ed.Show();
    std::vector<Rect> before;
    for (auto& c : ed.controls())
        before.push_back(c->bounds());

    // A request for 100 by 100 is clamped to MinWidth 240 and MinHeight 135.
    harness.resize(ed, 100, 100); // below the minimum

    EXPECT_EQ(ed.Width, 240);
    EXPECT_EQ(ed.Height, 135);
    // Every control is compared with its bounds before the resize. TextArea0 is the one expected
    // to differ, taking {10, 40, 220, 85}.
    for (std::size_t i = 0; i < before.size(); ++i) {
        const Control& c = *ed.controls()[i];
        Rect expected = before[i];
        if (c.Name() == "TextArea0") expected = {10, 40, 220, 85};
        EXPECT_EQ(c.bounds(), expected) << c.Name();
    }
    // The focus sink stays above the content area at any size.
    EXPECT_LE(ed.TextArea2().Top + ed.TextArea2().Height, 0);
}

TEST_F(EditorTest, ClosingForgetsItAndTheNextReferenceStartsAfresh) {
    FEdition& first = FEdition::instance();
    // Each change made here is one the next editor must not inherit: the authorisation, the name
    // text, the read-only flag and the backdrop position.
    first.autorisation = true;
    first.TextArea1().Text = "Name";
    first.TextArea0().ReadOnly = true;
    first.RectangleFond().Left = -2;

    // closeBox returns true for a close that goes through, and afterwards ifOpen has no instance.
    EXPECT_TRUE(harness.closeBox(first));
    EXPECT_EQ(FEdition::ifOpen(), nullptr);

    FEdition& next = FEdition::instance();
    EXPECT_FALSE(next.autorisation);
    EXPECT_EQ(next.TextArea1().Text.get(), "");
    EXPECT_FALSE(next.TextArea0().ReadOnly);
    EXPECT_EQ(next.RectangleFond().Left, 464);
    EXPECT_FALSE(next.Visible);
}

} // namespace
