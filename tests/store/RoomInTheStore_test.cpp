#include "editor/EditorOnPalette.h"
#include "shell/Langues.h"
#include "store/WhatAStoreHolds.h"

namespace {

using Strings = std::vector<std::string>;

// ColourThreeStore, with the first sixteen plates of colour 1 holding texts of the most a file reads, as
// plates stored before they were bounded may, so that the store has kRoom bytes left of what a file reads.
// Row 1 of colour 3 (record 51) is empty; row 3 holds "a"/"a".
class RoomInTheStore : public EditorOnPalette {
  protected:
    static constexpr std::size_t kRoom = 100 << 10;

    FPR& openNearlyFullPalette() {
        {
            PlateStore s = ColourThreeStore();
            for (int plate = 1; plate <= 16; ++plate)
                s.texteacopier[plate].clear();
            for (int plate = 1; plate <= 15; ++plate)
                s.texteacopier[plate] = std::string(PlateStore::kMostStringBytesRead, 'o');
            s.texteacopier[16] =
                std::string(PlateStore::kMostStoreBytesRead - kRoom - NameAndTextBytes(s), 'o');
            open(s);
        }
        FPR& w = FPR::instance();
        harness.wait(1);
        EXPECT_EQ(RoomForPlate(w, kRecord + 1), kRoom);
        return w;
    }
    void copy(FPR& w, int fromColour, int fromRow) {
        w.CouleurDepart = fromColour;
        w.LigneDepart = fromRow;
        w.CouleurArrivee = 3;
        w.LigneArrivee = 1;
        w.Deposercontenu();
    }
    void drop(FPR& w, const std::string& text) {
        const Control& body = *w.rectangleTligne[1];
        ASSERT_TRUE(harness.dropText(w, body.Left + 5, body.Top + 5, text));
        harness.wait(1);
    }
    const Strings& alerts() { return harness.platform().alerts; }
};

TEST_F(RoomInTheStore, ACopyThatWouldOverfillTheStoreIsRefusedAndTold) {
    FPR& w = openNearlyFullPalette();
    copy(w, 1, 1);
    EXPECT_EQ(w.texteacopier[kRecord + 1], "");
    EXPECT_EQ(alerts(), Strings{Langues::LMSGPlusDePlace()});
    EXPECT_TRUE(harness.platform().dialogs.empty()) << "nothing is asked first";

    // What the editor holds counts before it is committed: it is saved already.
    FEdition& ed = edit(w, 2);
    ed.TextArea0().Text = std::string(kRoom - 1, 't');
    copy(w, 3, 3);
    EXPECT_EQ(w.texteacopier[kRecord + 1], "");
    EXPECT_EQ(alerts().size(), 2u);

    ed.TextArea0().Text = "";
    copy(w, 3, 3);
    EXPECT_EQ(w.texteacopier[kRecord + 1], "a");
    EXPECT_EQ(alerts().size(), 2u);
}

TEST_F(RoomInTheStore, ADropThatWouldOverfillTheStoreIsRefusedAndTold) {
    FPR& w = openNearlyFullPalette();
    drop(w, std::string(kRoom, 'd'));
    EXPECT_EQ(w.texteacopier[kRecord + 1], "");
    EXPECT_EQ(w.nom[kRecord + 1], "");
    EXPECT_EQ(alerts(), Strings{Langues::LMSGPlusDePlace()});

    drop(w, std::string(kRoom / 2, 'd'));
    EXPECT_EQ(w.texteacopier[kRecord + 1].size(), kRoom / 2);
    EXPECT_EQ(alerts().size(), 1u);
}

// Near a full store, each field takes the user's edits up to the room left beside the other, and an edit cut
// there is told as such; a plate filled so fills the store to the byte, and its file still loads.
TEST_F(RoomInTheStore, EachFieldTakesEditsUpToTheRoomLeftBesideTheOther) {
    struct Case {
        const char* what;
        std::size_t nameBytes, textBytes;
        std::size_t mostName, mostText;
    };
    const Case cases[] = {
        {"both empty", 0, 0, kRoom, kRoom},
        {"a name", 2, 0, kRoom, kRoom - 2},
        {"a text leaving one byte", 0, kRoom - 1, 1, kRoom},
        {"both filling the room", 1, kRoom - 1, 1, kRoom - 1},
    };
    FPR& w = openNearlyFullPalette();
    FEdition& ed = edit(w, 1);
    for (const Case& c : cases) {
        ed.TextArea1().Text = std::string(c.nameBytes, 'n');
        ed.TextArea0().Text = std::string(c.textBytes, 't');
        EXPECT_EQ(ed.TextArea1().MostBytes(), c.mostName) << c.what;
        EXPECT_EQ(ed.TextArea0().MostBytes(), c.mostText) << c.what;
    }
    EXPECT_TRUE(alerts().empty());
    ed.TextArea1().EditCut();
    ed.TextArea0().EditCut();
    EXPECT_EQ(alerts(), (Strings{Langues::LMSGPlusDePlace(), Langues::LMSGPlusDePlace()}));

    ed.TextArea1().Text = "n";
    ed.TextArea0().Text = std::string(ed.TextArea0().MostBytes(), 't');
    harness.closeBox(ed);
    EXPECT_EQ(NameAndTextBytes(w), PlateStore::kMostStoreBytesRead);
    EXPECT_TRUE(ReadsBack(w));
}

} // namespace
