/*
 * Exercises dropping text onto a row of the palette, opened on colour 3 of a prepared store, and
 * checks what each drop stores, names, asks and runs. A drop is handled one step after it lands:
 * the text goes into texteacopier at plate kRecord + row, and a shortened name goes into nom and
 * the row's label. While the handling lasts, the palette is not sensitive, the row is disabled and
 * its marker shows. Plates that already hold a name or a text, and every plate of a locked colour,
 * even an empty one, go through a question first. harness.answer supplies the answer, and
 * platform() records the dialogs, alerts and script runs that the tests compare.
 */
#include "framework/Runtime.h"
#include "interaction/OpenPalette.h"
#include "shell/Langues.h"
#include "support/EnglishBundle.h"
#include "support/Questions.h"

#include <algorithm>

namespace {

// Colour 3 of ColourThreeStore: row 1 empty, row 2 "Name" without text, row 4 own-coloured, row 5 a
// text without name. Plate of row n is record 50 + n.
class DroppedText : public OpenPalette {
  protected:
    // kRows * 2 is the record just before colour 3's first plate. kRecord + row therefore indexes
    // that row's plate in texteacopier, nom, encouleur and CouleurNom.
    static constexpr int kRecord = PlateStore::kRows * 2;

    // The lock state of colour 3 is set in the store before the window opens, so the palette
    // starts with it. The one-step wait lets the opening finish. Clearing the script log
    // afterwards leaves only the scripts a drop runs, which scriptTexts and expectEnded read.
    FPR& openPalette(bool locked = false) {
        PlateStore s = ColourThreeStore();
        s.Etatcadenas[3] = locked ? 1 : 0;
        FPR& w = open(s);
        harness.wait(1);
        harness.platform().scripts.clear();
        return w;
    }
    void drop(FPR& w, int row, const std::string& text) {
        // The drop aims 5 pixels inside the top-left corner of the row's body rectangle, so it
        // lands on that row rather than on its edge.
        const Control& body = *w.rectangleTligne[row];
        ASSERT_TRUE(harness.dropText(w, body.Left + 5, body.Top + 5, text));
    }
    std::vector<std::string> scriptTexts() {
        // Each recorded script run is turned into its text form, in run order, so a whole sequence
        // can be compared with one vector.
        std::vector<std::string> out;
        for (const auto& run : harness.platform().scripts)
            out.push_back(ScriptText(run));
        return out;
    }
    // What every processed drop ends with: marker off, program hidden, palette back one step later.
    void expectEnded(FPR& w, int row) {
        EXPECT_FALSE(w.canvasTligne[row]->Visible);
        ASSERT_FALSE(harness.platform().scripts.empty());
        EXPECT_EQ(ScriptText(harness.platform().scripts.back()), "170");
        // The checks before this wait hold as soon as the drop is handled; sensitivity, the row's
        // Enabled state and msgencours are only back after one more step.
        harness.wait(1);
        EXPECT_TRUE(w.FprSensible);
        EXPECT_TRUE(w.rectangleTligne[row]->Enabled);
        EXPECT_FALSE(w.msgencours);
    }
};

TEST_F(DroppedText, AnEmptyPlateTakesTheTextAndANameWithoutAQuestion) {
    FPR& w = openPalette();
    // The name is taken from the text with the \r shown as a blank and cut to 15 characters,
    // "Bonjour le mond", followed by "...".
    drop(w, 1, "Bonjour\rle monde");
    EXPECT_EQ(w.texteacopier[kRecord + 1], "") << "stored one step after the drop";

    harness.wait(1);
    EXPECT_EQ(w.texteacopier[kRecord + 1], "Bonjour\rle monde");
    EXPECT_EQ(w.nom[kRecord + 1], "Bonjour le mond...");
    EXPECT_EQ(w.LabelTligne[1]->Text.get(), "Bonjour le mond...");
    // A fresh plate gets a plain black, non-italic label.
    EXPECT_EQ(w.LabelTligne[1]->TextColor.get(), Color(0, 0, 0));
    EXPECT_FALSE(w.LabelTligne[1]->Italic);
    EXPECT_TRUE(harness.platform().dialogs.empty());
    EXPECT_EQ(scriptTexts(), std::vector<std::string>{"170"}) << "hidden, never brought to the front";
    expectEnded(w, 1);
}

TEST_F(DroppedText, ATextOfBlanksIsStoredWholeUnderABlankName) {
    FPR& w = openPalette();
    // A text made only of blank characters is kept byte for byte, and its name comes out as a
    // single blank.
    drop(w, 1, " \r\n\t");
    harness.wait(1);
    EXPECT_EQ(w.texteacopier[kRecord + 1], " \r\n\t");
    EXPECT_EQ(w.nom[kRecord + 1], " ");
}

// Cut to what a plate holds, so that the file it goes to always loads again; the user is told.
TEST_F(DroppedText, ATextLongerThanAPlateHoldsIsCutAndTheUserTold) {
    FPR& w = openPalette();
    // 1000 line breaks, "Fin" and kMostStringBytes − 1003 x's add up to exactly kMostStringBytes,
    // the most a plate holds, so this text is stored whole with no alert.
    const std::string fits =
        std::string(1000, '\r') + "Fin" + std::string(PlateStore::kMostStringBytes - 1003, 'x');
    drop(w, 1, fits);
    harness.wait(1);
    EXPECT_EQ(w.texteacopier[kRecord + 1], fits);
    EXPECT_TRUE(harness.platform().alerts.empty());

    // Six bytes over the bound, the text is cut back to exactly fits, and one LMSGTexteCoupe alert
    // is shown.
    drop(w, 6, fits + "beyond");
    harness.wait(1);
    EXPECT_TRUE(w.texteacopier[kRecord + 6] == fits);
    // The leading line breaks do not reach the name: it starts at "Fin" and keeps 15 characters
    // before the "...".
    EXPECT_EQ(w.nom[kRecord + 6], "Finxxxxxxxxxxxx...");
    EXPECT_EQ(harness.platform().alerts, std::vector<std::string>{Langues::LMSGTexteCoupe()});
    expectEnded(w, 6);
}

TEST_F(DroppedText, ADragWithoutTextChangesNothing) {
    FPR& w = openPalette();
    const Control& body = *w.rectangleTligne[1];
    // std::nullopt stands for a drag that carries no text; five steps later no name is stored and
    // no script has run.
    harness.dropText(w, body.Left + 5, body.Top + 5, std::nullopt);
    harness.wait(5);
    EXPECT_EQ(w.nom[kRecord + 1], "");
    EXPECT_TRUE(harness.platform().scripts.empty());
}

// English puts no blank before the question mark that French puts there.
TEST_F(DroppedText, InEnglishTheReplaceQuestionHasNoBlankBeforeItsQuestionMark) {
    // Outside the English bundle, the test re-runs itself through english_bundle::RunCurrentTest
    // from the source folder named by QB_SOURCE_DIR, and it is skipped when that variable is
    // unset.
    if (!english_bundle::Inside()) {
        const char* source = std::getenv("QB_SOURCE_DIR");
        if (source == nullptr) GTEST_SKIP() << "QB_SOURCE_DIR is not set";
        EXPECT_TRUE(english_bundle::RunCurrentTest(source));
        return;
    }
    FPR& w = openPalette();
    harness.answer([](const DialogRequest&) { return DialogAnswer::Cancel; });
    drop(w, 2, "Address");
    harness.wait(1);
    ASSERT_EQ(harness.platform().dialogs.size(), 1u);
    EXPECT_EQ(harness.platform().dialogs[0].explanation, "Replace this content with \"Address\"?");
}

// A plate counts as holding something by its name or its text; the question quotes both names.
TEST_F(DroppedText, APlateThatHoldsSomethingAsksBeforeItIsReplaced) {
    struct Case {
        int row;
        std::string message;
    };
    // Row 5 has a text but no name, so the message quotes an empty name; row 2 is asked about for
    // its name alone.
    const Case cases[] = {{2, "Ce plateau contient actuellement\"Name\"."},
                          {5, "Ce plateau contient actuellement\"\"."}};
    for (const Case& c : cases) {
        FPR& w = openPalette();
        const std::string before = w.texteacopier[kRecord + c.row];
        // While the question is up, the palette must be flagged busy and not sensitive, with its
        // row disabled and the marker shown; the answer then cancels.
        harness.answer([&](const DialogRequest&) {
            EXPECT_TRUE(w.msgencours);
            EXPECT_FALSE(w.FprSensible);
            EXPECT_FALSE(w.rectangleTligne[c.row]->Enabled);
            EXPECT_TRUE(w.canvasTligne[c.row]->Visible);
            return DialogAnswer::Cancel;
        });
        drop(w, c.row, "Bonjour\rle monde");
        harness.wait(1);

        ASSERT_EQ(harness.platform().dialogs.size(), 1u) << c.row;
        const DialogRequest& q = harness.platform().dialogs[0];
        EXPECT_EQ(q.message, c.message);
        EXPECT_EQ(q.explanation, "Remplacer ce contenu par \"Bonjour le mond...\" ?");
        EXPECT_EQ(q.actionCaption, "Remplacer");
        EXPECT_EQ(q.cancelCaption, "Annuler");
        EXPECT_TRUE(q.cancelVisible);
        EXPECT_EQ(q.icon, DialogIcon::None);
        EXPECT_EQ(q.defaultButton, DialogAnswer::Action);
        // Once an unlocked replace question is answered, the busy flag is already down; the locked
        // case below behaves otherwise.
        EXPECT_FALSE(w.msgencours) << "cleared as soon as the answer is in";

        EXPECT_EQ(w.texteacopier[kRecord + c.row], before);
        EXPECT_EQ(scriptTexts(), (std::vector<std::string>{"168 Quillobanks", "170"}));
        expectEnded(w, c.row);
        harness.platform().dialogs.clear();
        // All windows are destroyed so that the next case opens a fresh palette from the store.
        Runtime::instance().destroyWindows();
    }
}

TEST_F(DroppedText, AReplacedPlateKeepsItsOwnColour) {
    FPR& w = openPalette();
    // Row 4's plate has its own colour; after the replacement, encouleur, CouleurNom and the row's
    // fill keep that colour.
    harness.answer(DialogAnswer::Action);
    drop(w, 4, "Nouveau");
    harness.wait(1);
    EXPECT_EQ(w.texteacopier[kRecord + 4], "Nouveau");
    EXPECT_EQ(w.nom[kRecord + 4], "Nouveau");
    EXPECT_TRUE(w.encouleur[kRecord + 4]);
    EXPECT_EQ(w.CouleurNom[kRecord + 4], RGB(0xC0, 0x10, 0x10));
    EXPECT_EQ(w.rectangleTligne[4]->FillColor.get(), RGB(0xC0, 0x10, 0x10));
}

// In a locked colour one question covers the lock and the replacement.
TEST_F(DroppedText, ALockedColourAsksTheLockQuestionEvenForAnEmptyPlate) {
    struct Case {
        int row;
        DialogAnswer answer;
        bool stored;
    };
    const Case cases[] = {
        {1, DialogAnswer::Cancel, false}, {1, DialogAnswer::Action, true}, {2, DialogAnswer::Action, true}};
    for (const Case& c : cases) {
        FPR& w = openPalette(true);
        const std::string before = w.texteacopier[kRecord + c.row];
        harness.answer(c.answer);
        drop(w, c.row, "Nouveau");
        harness.wait(1);

        ASSERT_EQ(harness.platform().dialogs.size(), 1u) << c.row;
        const DialogRequest& q = harness.platform().dialogs[0];
        ExpectLockQuestion(q, "Êtes-vous sûr de vouloir modifier ce plateau ?", "Modifier");
        // After the lock question, msgencours is still set; expectEnded's extra step is what
        // clears it.
        EXPECT_TRUE(w.msgencours) << "cleared one step after the drop's handling";

        EXPECT_EQ(w.texteacopier[kRecord + c.row], c.stored ? "Nouveau" : before) << c.row;
        EXPECT_EQ(scriptTexts(), (std::vector<std::string>{"168 Quillobanks", "170"}));
        expectEnded(w, c.row);
        harness.platform().dialogs.clear();
        Runtime::instance().destroyWindows();
    }
}

// A drop that lands while the palette is busy elsewhere is dropped silently.
TEST_F(DroppedText, ADropThatComesDueWhileThePaletteIsBusyIsIgnored) {
    FPR& w = openPalette();
    drop(w, 1, "Nouveau");
    // The press lands in the same step as the drop, so the drop's handling, due one step later,
    // finds the editor open and does nothing. The scripts are cleared after the release so that
    // only a run from the drop could show.
    harness.pressOn(*w.canvasligne[3]); // the editor opens before the drop is handled
    harness.release();
    harness.platform().scripts.clear();
    harness.wait(5);
    EXPECT_EQ(w.nom[kRecord + 1], "");
    EXPECT_EQ(w.texteacopier[kRecord + 1], "");
    EXPECT_TRUE(harness.platform().scripts.empty());
    EXPECT_FALSE(w.FprSensible);
}

} // namespace
