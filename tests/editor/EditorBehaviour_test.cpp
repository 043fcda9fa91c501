/*
 * Drives the plate editor opened over a palette fixture and checks how edits travel. Typing into
 * the name and text fields updates the palette row's label at once, while the stored name and text
 * wait until the editor closes by its close box, the escape byte or Command-w. Each test opens the
 * palette, presses a row's edit button to get the editor instance, then acts on the fields, the
 * swatch or the standard square and checks both the row and the store. Tests that loop over cases
 * destroy all windows at the end of each pass, so the next pass opens a new palette and editor.
 */
#include "EditorOnPalette.h"

#include "framework/Application.h"
#include "framework/Runtime.h"
#include "shell/Langues.h"
#include "support/Questions.h"

#include <optional>

namespace {

using EditorBehaviour = EditorOnPalette;

// Each case sets the name, then the text, and the row label is read after both. The table shows
// the rules: an empty text makes the label italic, and an empty name and text show "Vide" in
// white. An empty name with a text shows nothing. Of these pairs only "a"/"a" gets size 16, while
// "a"/"A" and "ab"/"ab" keep 0.
TEST_F(EditorBehaviour, EditsShowOnTheRowAtOnceWhileThePlateWaitsForTheCommit) {
    struct Case {
        std::string name, text;
        std::string label;
        Color colour;
        bool italic;
        int size;
    };
    const Color black(0, 0, 0), white(0xFF, 0xFF, 0xFF);
    const Case cases[] = {
        {"Nouveau", "", "Nouveau", black, true, 0},
        {"a", "a", "a", black, false, 16},
        {"a", "A", "a", black, false, 0},
        {"ab", "ab", "ab", black, false, 0},
        {"", "x", "", black, false, 0},
        {"", "", "Vide", white, true, 0},
    };
    FPR& w = openPalette();
    FEdition& ed = edit(w, 2);
    for (const Case& c : cases) {
        ed.TextArea1().Text = c.name;
        ed.TextArea0().Text = c.text;
        const Label& label = *w.LabelTligne[2];
        EXPECT_EQ(label.Text.get(), c.label) << c.name << "/" << c.text;
        EXPECT_EQ(label.TextColor.get(), c.colour) << c.name << "/" << c.text;
        EXPECT_EQ(label.Italic.get(), c.italic) << c.name << "/" << c.text;
        EXPECT_EQ(label.TextSize.get(), c.size) << c.name << "/" << c.text;
    }
    // After the loop the change flag is up and both placeholders are hidden. Record kRecord + 2
    // still holds the plate's original "Name" and empty text, because nothing has been committed
    // yet.
    EXPECT_TRUE(w.changementfenetreedition);
    EXPECT_FALSE(ed.Labelnom().Visible);
    EXPECT_FALSE(ed.LabelContenu().Visible);
    EXPECT_EQ(w.nom[kRecord + 2], "Name");
    EXPECT_EQ(w.texteacopier[kRecord + 2], "");
}

// With room in the store, each field takes the user's edits up to what a plate holds, however long the other
// is, and an edit cut there is told as such; a plate filled so commits whole.
TEST_F(EditorBehaviour, EachFieldTakesEditsUpToWhatAPlateHolds) {
    FPR& w = openPalette();
    FEdition& ed = edit(w, 2);
    const std::size_t most = PlateStore::kMostStringBytes;
    std::vector<std::string> told;
    for (TextArea* field : {&ed.TextArea1(), &ed.TextArea0()}) {
        EXPECT_EQ(field->MostBytes(), most) << field->Name();
        // Filling a field to exactly the limit and calling EditCut must raise the cut-text alert.
        // The list told grows by one per field, so after the second field the platform holds two
        // identical alerts in order.
        field->Text = std::string(most, 'n');
        field->EditCut();
        told.push_back(Langues::LMSGTexteCoupe());
        EXPECT_EQ(harness.platform().alerts, told);
    }
    // Closing through the close box commits, and both stored strings come back at the full
    // kMostStringBytes length, so nothing is trimmed on commit.
    harness.closeBox(ed);
    EXPECT_EQ(w.nom[kRecord + 2].size(), most);
    EXPECT_EQ(w.texteacopier[kRecord + 2].size(), most);
}

TEST_F(EditorBehaviour, AHiddenEditorEchoesNothing) {
    FPR& w = openPalette();
    FEdition& ed = edit(w, 2);
    // MasquerFenetres hides the windows while the editor is still open. The later edit neither
    // sets changementfenetreedition nor reaches the row label, which keeps "Name".
    w.MasquerFenetres();
    ed.TextArea1().Text = "Nouveau";
    EXPECT_FALSE(w.changementfenetreedition);
    EXPECT_EQ(w.LabelTligne[2]->Text.get(), "Name");
}

TEST_F(EditorBehaviour, EscapeAndCommandLowerCaseWCloseAndCommit) {
    struct Case {
        std::string key;
        bool command, closes;
    };
    // There are four cases, split by key and modifier. The escape byte alone and Command with a
    // lowercase w close and commit. Command with an uppercase W and a plain w leave the editor
    // open and the plate as it was.
    const Case cases[] = {{"\x1b", false, true}, {"w", true, true}, {"W", true, false}, {"w", false, false}};
    for (const Case& c : cases) {
        FPR& w = openPalette();
        FEdition& ed = edit(w, 2);
        ed.TextArea1().Text = "Nouveau";
        ed.TextArea0().Text = "Texte";
        // hold keeps Command down for the typed key. releaseKeys at the end of the pass lets it go
        // before the windows are destroyed, so the next case starts with no modifier held.
        harness.hold({.command = c.command});

        EXPECT_FALSE(harness.type(ed, c.key)) << "the key goes on to the field";

        const std::string what = c.key + (c.command ? " with Command" : "");
        EXPECT_EQ(FEdition::ifOpen() == nullptr, c.closes) << what;
        EXPECT_EQ(w.nom[kRecord + 2], c.closes ? "Nouveau" : "Name") << what;
        EXPECT_EQ(w.texteacopier[kRecord + 2], c.closes ? "Texte" : "") << what;
        // A commit also ends editing on the palette. The row's edit mark is hidden, and the
        // palette and its row and colour rectangles are enabled again. EtatHT drops to 1, and the
        // last script run has the text "170".
        if (c.closes) {
            EXPECT_EQ(w.LabelTligne[2]->Text.get(), "Nouveau");
            EXPECT_FALSE(w.canvasTligne[2]->Visible);
            EXPECT_TRUE(w.FprSensible);
            EXPECT_TRUE(w.rectangleTligne[2]->Enabled);
            EXPECT_TRUE(w.rectanglecouleur[1]->Enabled);
            EXPECT_EQ(w.EtatHT, 1);
            EXPECT_EQ(ScriptText(harness.platform().scripts.back()), "170");
        }
        harness.releaseKeys();
        Runtime::instance().destroyWindows();
    }
}

// Without an edit nothing is written back: a plate changed meanwhile keeps its change, and the row
// shows the stored plate again.
TEST_F(EditorBehaviour, ClosingWithoutAnEditWritesNothingAndTheRowShowsThePlate) {
    FPR& w = openPalette();
    FEdition& ed = edit(w, 2);
    w.nom[kRecord + 2] = "Behind";
    harness.closeBox(ed);
    EXPECT_EQ(w.nom[kRecord + 2], "Behind");
    EXPECT_EQ(w.LabelTligne[2]->Text.get(), "Behind");
}

TEST_F(EditorBehaviour, QuittingWithAPendingEditSavesIt) {
    // The Application object is in scope for the whole test. Closing the palette with its close
    // box returns true, and the pending name reaches the saved store even though the editor itself
    // was never closed.
    Application app;
    FPR& w = openPalette();
    FEdition& ed = edit(w, 2);
    ed.TextArea1().Text = "Nouveau";
    EXPECT_TRUE(harness.closeBox(w));
    EXPECT_EQ(saved().nom[kRecord + 2], "Nouveau");
}

// Choosing the colour the plate already has still gives it an own colour.
TEST_F(EditorBehaviour, TheSwatchGivesThePlateTheColourChosen) {
    struct Case {
        std::optional<Color> chosen;
        bool sameAsNow;
    };
    // There are three cases: a picked colour, a cancelled picker (nullopt), and a picker that
    // returns the palette's current tint CouleurB[3]. The third case swaps in the tint only after
    // the palette is open, because the tint is read from it.
    const Case cases[] = {{RGB(1, 2, 3), false}, {std::nullopt, false}, {std::nullopt, true}};
    for (const Case& c : cases) {
        FPR& w = openPalette();
        const Color tint = w.CouleurB[3];
        const std::optional<Color> chosen = c.sameAsNow ? std::optional<Color>(tint) : c.chosen;
        FEdition& ed = edit(w, 2);
        // pickColor sets what the next colour request answers. Pressing Canvas1 then asks once,
        // starting from the tint with the given prompt, and moves the focus to TextArea2.
        harness.pickColor(chosen);
        press(ed.Canvas1());

        ASSERT_EQ(harness.platform().colorRequests.size(), 1u);
        EXPECT_EQ(harness.platform().colorRequests[0].prompt, "Select a Color");
        EXPECT_EQ(harness.platform().colorRequests[0].initial, tint);
        EXPECT_EQ(harness.platform().record(ed).focus, &ed.TextArea2());
        // msgencours stays up after the picker returns and clears on the next harness step,
        // wait(1).
        EXPECT_TRUE(w.msgencours);
        harness.wait(1);
        EXPECT_FALSE(w.msgencours);

        // Worked through the third case: chosen holds the tint, so shown is the tint, yet
        // Rectangle1 becomes visible and the change flag rises because chosen has a value. Only
        // the cancelled case leaves both down, and it shows the tint through value_or.
        const Color shown = chosen.value_or(tint);
        EXPECT_EQ(ed.TextArea1().BackColor.get(), shown);
        EXPECT_EQ(w.rectangleTligne[2]->FillColor.get(), shown);
        EXPECT_EQ(w.RectangleDligne[2]->FillColor.get(), shown);
        EXPECT_EQ(ed.Rectangle1().Visible.get(), chosen.has_value());
        EXPECT_EQ(w.changementfenetreedition, chosen.has_value());
        if (chosen) {
            EXPECT_EQ(ed.Rectangle1().FillColor.get(), tint);
        }

        // The escape byte commits. encouleur records whether a colour was chosen, and CouleurNom
        // receives it, including when it equals the tint.
        harness.type(ed, "\x1b");
        EXPECT_EQ(w.encouleur[kRecord + 2], chosen.has_value());
        if (chosen) {
            EXPECT_EQ(w.CouleurNom[kRecord + 2], *chosen);
        }
        // The request list is emptied so that the size check of 1 holds again in the next pass.
        harness.platform().colorRequests.clear();
        Runtime::instance().destroyWindows();
    }
}

TEST_F(EditorBehaviour, TheStandardSquareGivesBackTheLightTint) {
    FPR& w = openPalette();
    // Row 4 is the plate stored in its own colour kOwnColour. Pressing Rectangle1 returns it to
    // the tint, with no dialog or picker, and hides the square.
    FEdition& ed = edit(w, 4);
    const Color tint = w.CouleurB[3];
    press(ed.Rectangle1());

    EXPECT_FALSE(ed.Rectangle1().Visible);
    EXPECT_EQ(ed.TextArea1().BackColor.get(), tint);
    EXPECT_EQ(w.rectangleTligne[4]->FillColor.get(), tint);
    EXPECT_EQ(w.RectangleDligne[4]->FillColor.get(), tint);
    EXPECT_TRUE(w.changementfenetreedition);
    EXPECT_TRUE(harness.platform().dialogs.empty());
    EXPECT_FALSE(w.msgencours);
    EXPECT_EQ(harness.platform().record(ed).focus, &ed.TextArea2());

    // After the commit the plate is no longer in its own colour, and the row keeps the tint.
    harness.type(ed, "\x1b");
    EXPECT_FALSE(w.encouleur[kRecord + 4]);
    EXPECT_EQ(w.CouleurNom[kRecord + 4], kOwnColour) << "kept for a later own colour";
    EXPECT_EQ(w.rectangleTligne[4]->FillColor.get(), tint);
}

TEST_F(EditorBehaviour, AnOpenColourNeverAsks) {
    FPR& w = openPalette();
    // The palette is opened unlocked, so pressing the name field asks nothing. The press also
    // clears the ReadOnly set by hand on the text field, so both fields become editable.
    FEdition& ed = edit(w, 1);
    ed.TextArea0().ReadOnly = true;
    press(ed.TextArea1());
    EXPECT_FALSE(ed.Labelnom().Visible);
    EXPECT_TRUE(ed.LabelContenu().Visible) << "only the pressed field's placeholder goes";
    EXPECT_FALSE(ed.TextArea0().ReadOnly);
    EXPECT_TRUE(harness.platform().dialogs.empty());
}

// One yes holds for the plate shown; a no keeps both fields from typing and asks again next time.
TEST_F(EditorBehaviour, ALockedColourAsksBeforeThePlateIsTouched) {
    // openPalette(true) sets the padlock state of colour 3 before opening, which makes a press on
    // a field or the swatch ask first.
    FPR& w = openPalette(true);
    FEdition& ed = edit(w, 1);

    // Cancel answers the question: both fields become read-only, the name placeholder stays
    // visible and autorisation stays false. msgencours holds until the next step.
    harness.answer(DialogAnswer::Cancel);
    press(ed.TextArea1());
    ASSERT_EQ(harness.platform().dialogs.size(), 1u);
    const DialogRequest& q = harness.platform().dialogs[0];
    ExpectLockQuestion(q, "Êtes-vous sûr de vouloir modifier ce plateau ?", "Modifier", "Ne pas modifier");
    EXPECT_TRUE(ed.TextArea1().ReadOnly);
    EXPECT_TRUE(ed.TextArea0().ReadOnly);
    EXPECT_TRUE(ed.Labelnom().Visible);
    EXPECT_FALSE(ed.autorisation);
    EXPECT_TRUE(w.msgencours);
    harness.wait(1);
    EXPECT_FALSE(w.msgencours);

    // Action answers yes: a press on the text field unlocks both fields at once and sets
    // autorisation.
    harness.answer(DialogAnswer::Action);
    press(ed.TextArea0());
    EXPECT_EQ(harness.platform().dialogs.size(), 2u);
    EXPECT_FALSE(ed.TextArea1().ReadOnly);
    EXPECT_FALSE(ed.TextArea0().ReadOnly);
    EXPECT_FALSE(ed.LabelContenu().Visible);
    EXPECT_TRUE(ed.autorisation);

    // wait(1) lets msgencours drop so the following presses are handled. With autorisation set,
    // the swatch opens the picker and the name field asks nothing.
    harness.wait(1);
    harness.pickColor(std::nullopt);
    press(ed.Canvas1());
    press(ed.TextArea1());
    EXPECT_EQ(harness.platform().dialogs.size(), 2u) << "asked once for this plate";
    EXPECT_EQ(harness.platform().colorRequests.size(), 1u);

    // The next plate asks again; refusing on the swatch leaves the fields as they are.
    harness.wait(1);
    // Switching to row 2 clears autorisation. The wait before it is needed because edit buttons
    // ignore presses while msgencours is up.
    pressEdit(w, 2);
    EXPECT_FALSE(ed.autorisation);
    harness.answer(DialogAnswer::Cancel);
    press(ed.Canvas1());
    EXPECT_EQ(harness.platform().dialogs.size(), 3u);
    EXPECT_EQ(harness.platform().colorRequests.size(), 1u) << "no picker after a no";
    EXPECT_FALSE(ed.TextArea1().ReadOnly);
    EXPECT_EQ(harness.platform().record(ed).focus, &ed.TextArea2());
}

} // namespace
