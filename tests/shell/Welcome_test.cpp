#include "ShellProgram.h"

#include "editor/FEdition.h"
#include "shell/Fapropos.h"
#include "store/DeferredSave.h"
#include "store/PreferenceFile.h"
#include "store/StoreSamples.h"

#include <fstream>
#include <iterator>

namespace {

class Welcome : public ShellProgram {
  protected:
    void SetUp() override { start(); }
};

using WelcomeLayout = ShellProgram;

// The window's own text, before the start puts the welcome text in: an X11 desktop has no dock.
TEST_F(WelcomeLayout, ItsTextSendsTheUserToTheTrayIconNotToADock) {
    startUp();
    const std::string text = FAccueil::instance().Label1().Text;
    EXPECT_EQ(text.find("dock"), std::string::npos);
    EXPECT_NE(text.find("zone de notification ou relancer Quillobanks."), std::string::npos);
}

TEST_F(Welcome, TheBoxFollowsEveryTickAndTheWordsBesideItDoNotTickIt) {
    CheckBox& box = welcome().CheckBox1();
    h().clickOn(box);
    EXPECT_TRUE(palette().NePas);
    h().clickOn(box);
    EXPECT_FALSE(palette().NePas);
    h().clickOn(welcome().LabelNePlus());
    EXPECT_FALSE(box.Value.get());
    EXPECT_FALSE(palette().NePas);
}

TEST_F(Welcome, OkHidesItHidesTheProgramClosesTheAboutWindowAndEndsTheQuestion) {
    app->MenuAPropos_Action(0);
    ASSERT_NE(Fapropos::ifOpen(), nullptr);
    h().clickOn(welcome().PushButton1());
    EXPECT_FALSE(welcome().Visible.get());
    EXPECT_NE(FAccueil::ifOpen(), nullptr) << "hidden, not closed";
    EXPECT_EQ(scripts().back().id, MasquerScript);
    EXPECT_EQ(Fapropos::ifOpen(), nullptr);
    EXPECT_FALSE(palette().msgencours);
}

TEST_F(Welcome, ReturnPressesOkAndNoAboutWindowAppears) {
    EXPECT_TRUE(h().type(welcome(), "\r"));
    EXPECT_FALSE(welcome().Visible.get());
    EXPECT_FALSE(palette().msgencours);
    EXPECT_EQ(Fapropos::ifOpen(), nullptr);
}

// The window manager's close (Alt+F4) is not the OK button: the window and its question stay.
TEST_F(Welcome, OnlyOkPutsItAwaySoThatTheProgramCanQuitAfterwards) {
    EXPECT_FALSE(h().closeBox(welcome()));
    EXPECT_EQ(FAccueil::ifOpen(), &welcome());
    EXPECT_TRUE(welcome().Visible.get());
    EXPECT_TRUE(palette().msgencours);

    h().clickOn(welcome().PushButton1());
    h().appleEvent("aevt", "quit");
    EXPECT_TRUE(h().platform().loopExited);
}

// An edit button opens the editor whatever the Welcome window's question; switching rows waits for it.
TEST_F(Welcome, AnEditButtonOpensTheEditorWhileItIsUp) {
    h().clickOn(*palette().canvasligne[2]);
    FEdition* editor = FEdition::ifOpen();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->Visible.get());
    EXPECT_EQ(palette().LigneFenetreEdition, 2);

    h().clickOn(*palette().canvasligne[5]);
    EXPECT_EQ(palette().LigneFenetreEdition, 2);

    h().clickOn(welcome().PushButton1());
    h().clickOn(*palette().canvasligne[5]);
    EXPECT_EQ(palette().LigneFenetreEdition, 5);
}

// The Welcome window holds no change back: an edited plate and the box are on disk a moment later.
TEST_F(Welcome, AChangeWhileItIsUpIsOnDiskAMomentLater) {
    h().clickOn(*palette().canvasligne[2]);
    FEdition::instance().TextArea1().Text = "Edited";
    h().type(FEdition::instance(), "\x1b");
    ASSERT_EQ(FEdition::ifOpen(), nullptr);
    h().clickOn(welcome().CheckBox1());
    h().wait(DeferredSave::kDelayMs + 10);

    ASSERT_TRUE(welcome().Visible.get());
    std::ifstream file(prefs / kPreferenceFileName, std::ios::binary);
    const std::string onDisk{std::istreambuf_iterator<char>(file), {}};
    EXPECT_TRUE(onDisk == Stored(palette())) << "not on disk";
    EXPECT_EQ(palette().nom[palette().contenu(1, 2)], "Edited");
    EXPECT_TRUE(palette().NePas);
}

} // namespace
