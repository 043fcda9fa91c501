#include "ShellProgram.h"

#include "shell/Fapropos.h"

namespace {

class Welcome : public ShellProgram {
  protected:
    void SetUp() override { start(); }
};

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

} // namespace
