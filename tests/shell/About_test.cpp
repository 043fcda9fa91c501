/*
 * Drives the About window of the started program through the test harness. SetUp opens the window
 * from its menu handler. The tests then check that it is centred, that each link label lights up
 * and changes the pointer, and that a click opens its address once. They also cover which address
 * wins where two labels overlap, the alert shown when the system cannot open a link, that other
 * controls open nothing, and that a window closed and chosen again is created anew.
 */
#include "ShellProgram.h"

#include "shell/Fapropos.h"
#include "shell/Langues.h"

namespace {

constexpr Color grey = Color::fromValue(0x9A9B9E);
constexpr Color white = Color::fromValue(0xFFFFFF);

class About : public ShellProgram {
  protected:
    // Sets NePas on the loaded FPR, runs the About action and gives the harness one turn. Every
    // test then reads the window through ifOpen, so it must be open by the end of SetUp.
    void SetUp() override {
        start([](FPR& loaded) { loaded.NePas = true; });
        app->MenuAPropos_Action(0);
        h().turn();
    }
    // Dereferences ifOpen without a check, so it may only be called while the window is open.
    Fapropos& about() { return *Fapropos::ifOpen(); }
    const std::vector<std::string>& urls() { return h().platform().urls; }
};

TEST_F(About, IsCentredOnTheMainScreen) {
    const Rect screen = h().platform().mainScreen();
    // The window is centred as 220 wide and 220 high. On a 1440 wide screen whose left is 0, the
    // expected left is (1440 - 220) / 2 = 610.
    EXPECT_EQ(about().Left.get(), screen.left + (screen.width - 220) / 2);
    EXPECT_EQ(about().Top.get(), screen.top + (screen.height - 220) / 2);
}

struct LinkCase {
    const char* label;
    std::string url;
};
void PrintTo(const LinkCase& c, std::ostream* os) {
    *os << c.label;
}

class AboutLink : public About, public testing::WithParamInterface<LinkCase> {};

TEST_P(AboutLink, LightsUpUnderThePointerAndOpensItsAddressOncePerPress) {
    // The pointer goes onto the label, clicks it, then moves to a point in the window over no
    // link. The label turns grey again only when the pointer leaves it, and the window stays open
    // after the click.
    Label& link = about().control<Label>(GetParam().label);
    h().moveOnto(link);
    EXPECT_EQ(link.TextColor.get(), white);
    EXPECT_EQ(about().MouseCursor.get(), Cursors::FingerPointer);

    h().clickOn(link);
    EXPECT_EQ(urls(), std::vector<std::string>{GetParam().url});
    EXPECT_EQ(link.TextColor.get(), white) << "until the pointer leaves";

    h().moveTo(about(), 110, 60); // over the icon, which takes no pointer
    EXPECT_EQ(link.TextColor.get(), grey);
    EXPECT_EQ(about().MouseCursor.get(), Cursors::StandardPointer);
    EXPECT_NE(Fapropos::ifOpen(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Links, AboutLink,
                         testing::Values(LinkCase{"StaticText4", "mailto:support@example.org"},
                                         LinkCase{"StaticText5", Langues::LSITE()}));

TEST_F(About, TheMailLinkLiesAboveTheCreditWhereTheyOverlap) {
    // Point 110,195 lies where the mail label and the credit both cover, and only the mail address
    // may be opened.
    h().click(about(), 110, 195);
    EXPECT_EQ(urls(), std::vector<std::string>{"mailto:support@example.org"});
}

TEST_F(About, ALinkTheSystemCannotOpenIsToldWithItsAddress) {
    // The platform's next opening fails with NoApplication. The alert is a French sentence, a
    // carriage return, then the address that could not be opened.
    h().platform().openingFailure = OpeningFailure::NoApplication;
    h().clickOn(about().control<Label>("StaticText5"));
    EXPECT_EQ(h().platform().alerts,
              std::vector<std::string>{"Le système n'a trouvé aucune application pour ouvrir :\r" +
                                       Langues::LSITE()});
}

TEST_F(About, ClicksOutsideTheLinksDoNothing) {
    for (const char* name : {"Canvas1", "StaticText1", "StaticText2", "StaticText3"}) {
        const Control& c = *about().controlByName(name);
        // Each click lands at the control's horizontal centre, two pixels below its top, so it
        // falls inside that control.
        h().click(about(), c.Left + c.Width / 2, c.Top + 2);
    }
    EXPECT_TRUE(urls().empty());
}

TEST_F(About, ChosenAgainAfterItClosedComesBackAsANewWindow) {
    // closeBox reports whether the close went through. The turn lets the window go before ifOpen
    // is checked.
    EXPECT_TRUE(h().closeBox(about()));
    h().turn();
    EXPECT_EQ(Fapropos::ifOpen(), nullptr);
    app->MenuAPropos_Action(0);
    ASSERT_NE(Fapropos::ifOpen(), nullptr);
    // A new window starts with its mail label grey, so no hover state carries over from the closed
    // one.
    EXPECT_EQ(about().StaticText4().TextColor.get(), grey);
}

} // namespace
