/*
 * Checks the program's start-up on the headless platform through the ShellProgram fixture. startUp
 * runs the start only up to the loop, start adds the loop's first turn, and stop ends a run, so a
 * second start is a new run that reads the same preference folder. The tests follow the palette
 * and the Welcome window through these steps: the hide script's 750 ms timer, the save made when
 * the palette closes, a store that cannot be read, and the Welcome choice carried from one run
 * into the next.
 */
#include "ShellProgram.h"

#include "framework/WindowRegistry.h"
#include "shell/Langues.h"
#include "support/NoPermissionBypass.h"

#include <fstream>
#include <iterator>

namespace {

using StartUp = ShellProgram;

TEST_F(StartUp, OpensThePaletteHiddenBeforeTheApplicationOpens) {
    startUp();
    // ifOpen is used rather than palette(), which goes through instance(), so the check only looks
    // at what start-up itself opened.
    FPR* opened = FPR::ifOpen();
    ASSERT_NE(opened, nullptr);
    EXPECT_TRUE(opened->FprSensible) << "the palette's Open has run";
    EXPECT_FALSE(opened->Visible.get());
    EXPECT_TRUE(scripts().empty()) << "the application's Open waits for the loop";
    EXPECT_EQ(FAccueil::ifOpen(), nullptr);

    // One turn raises the application's Open: the first script is 168, with the single parameter
    // quillobanks, and the palette is visible afterwards.
    h().turn();
    ASSERT_FALSE(scripts().empty());
    EXPECT_EQ(scripts().front().id, ActiverAppScript);
    EXPECT_EQ(scripts().front().parameters, std::vector<ScriptParameter>{std::string("quillobanks")});
    EXPECT_TRUE(palette().Visible.get());
}

TEST_F(StartUp, ShowsTheWelcomeSheetOnThePaletteAndHoldsQuestionsBackMeanwhile) {
    start();
    FAccueil& sheet = welcome();
    EXPECT_TRUE(sheet.Visible.get());
    EXPECT_EQ(sheet.sheetParent(), &palette());
    EXPECT_EQ(sheet.Label1().Text.get(), Langues::LLabelaccueil());
    EXPECT_FALSE(sheet.CheckBox1().Value.get());
    EXPECT_EQ(sheet.focusedControl(), &sheet.PushButton2());
    EXPECT_TRUE(palette().msgencours);
    EXPECT_EQ(palette().EtatHT, 2) << "the Welcome window's Open switched the help tags on";

    // The hide timer finds the Welcome window up and leaves the program in front.
    h().wait(2000);
    EXPECT_EQ(scriptRuns(MasquerScript), 0);
}

TEST_F(StartUp, WithTheWelcomeChoiceSetHidesTheProgram750MsLater) {
    // NePas is set in the loaded callback, before the loop's first turn, so it acts as the stored
    // Welcome choice: the window exists but stays hidden and no question is pending.
    start([](FPR& loaded) { loaded.NePas = true; });
    ASSERT_NE(FAccueil::ifOpen(), nullptr) << "created in every run";
    EXPECT_FALSE(welcome().Visible.get());
    EXPECT_FALSE(palette().msgencours);
    EXPECT_EQ(palette().EtatHT, 2);
    EXPECT_TRUE(palette().Visible.get());

    // The hide comes exactly 750 ms after the first turn: at 749 ms it has not run, and one more
    // millisecond makes it run exactly once.
    h().wait(749);
    EXPECT_EQ(scriptRuns(MasquerScript), 0);
    h().wait(1);
    EXPECT_EQ(scriptRuns(MasquerScript), 1);
}

TEST_F(StartUp, ClosingThePaletteSavesTheStoreAndEndsTheProgram) {
    start([](FPR& loaded) { loaded.NePas = true; });
    // closeBox returns true when the close went through; the store file then exists in the folder
    // that XDG_CONFIG_HOME points to.
    EXPECT_TRUE(h().closeBox(palette()));
    EXPECT_TRUE(h().platform().loopExited);
    EXPECT_EQ(FPR::ifOpen(), nullptr);
    EXPECT_TRUE(std::filesystem::exists(prefs / "Quillobanks2prefs"));
}

// A store the system would not give may be whole: the start tells it, shows neither the palette nor the
// Welcome window, and ends without writing anything.
TEST_F(StartUp, AStoreThatCannotBeReadEndsTheProgramWithoutWritingAnything) {
    // The store is written with known bytes, and then all of its permission bits are removed.
    const std::filesystem::path store = prefs / "Quillobanks2prefs";
    std::ofstream(store, std::ios::binary) << "a store";
    std::filesystem::permissions(store, std::filesystem::perms::none);
    // Only the harness is made here; the program is built and run inside the NoPermissionBypass
    // scope below, so the store is read with the bypass held.
    harness.emplace();
    // The alert takes the focus: the program becomes active behind it.
    bool shownBehind = true;
    bool woundDownBefore = false;
    // A quit asked from outside meanwhile (SIGTERM) must not close the palette under its own loading.
    bool openAfterAQuit = false;
    // whileAlertUp runs while the alert is shown. It activates the app, records whether the
    // palette is visible and whether the platform has already wound down, then sends a quit Apple
    // event and records whether the palette is still open.
    h().platform().whileAlertUp = [&](const std::string&) {
        app->activated();
        shownBehind = FPR::instance().Visible;
        woundDownBefore = h().platform().woundDown;
        h().appleEvent("aevt", "quit");
        openAfterAQuit = FPR::ifOpen() != nullptr;
    };
    {
        NoPermissionBypass asTheUser;
        ASSERT_TRUE(asTheUser.held());
        app.emplace();
        app->start([] { FPR::instance(); });
        h().turn();
    }
    EXPECT_FALSE(shownBehind) << "the palette shows behind the alert";
    // The file may have found no descriptor left, and the alert needs some.
    EXPECT_TRUE(woundDownBefore) << "the alert came before the copy gave up what it no longer needs";
    EXPECT_TRUE(openAfterAQuit) << "a quit request closed the palette while it was loading";
    EXPECT_TRUE(h().platform().loopExited);
    // The run ends with status 1.
    EXPECT_EQ(app->status(), 1);
    EXPECT_EQ(FPR::ifOpen(), nullptr);
    EXPECT_EQ(FAccueil::ifOpen(), nullptr);
    ASSERT_EQ(h().platform().alerts.size(), 1u);
    // The alert text begins with the unreadable-file message followed by two carriage returns, and
    // its detail comes after them.
    EXPECT_TRUE(h().platform().alerts[0].starts_with(Langues::LMSGFichierIllisible() + "\r\r"));
    // The folder still holds one entry, the store itself, so nothing was written beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(prefs), {}), 1);
    // Read access is given back only to check that the store's bytes are unchanged.
    std::filesystem::permissions(store, std::filesystem::perms::owner_read);
    std::ifstream in(store);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "a store");
}

// The choice is kept in the preference file, which only the palette's Close writes.
struct WelcomeChoice {
    // ticks lists the states the box is set to in turn during the first run; shownAtNextStart says
    // whether the Welcome window must be visible at the second start.
    std::vector<bool> ticks;
    bool shownAtNextStart;
};
// PrintTo lets gtest name each case by its ticks.
void PrintTo(const WelcomeChoice& c, std::ostream* os) {
    *os << "ticks:";
    for (bool tick : c.ticks)
        *os << (tick ? " on" : " off");
}

class WelcomeChoiceAcrossRuns : public ShellProgram, public testing::WithParamInterface<WelcomeChoice> {};

TEST_P(WelcomeChoiceAcrossRuns, DecidesWhetherTheNextStartShowsTheWelcomeWindow) {
    start();
    for (bool tick : GetParam().ticks) {
        // The box is clicked only when it differs from the entry, so after each entry the box
        // holds that state.
        if (welcome().CheckBox1().Value != tick) h().clickOn(welcome().CheckBox1());
    }
    // OK and then a quit end the first run; stop() then lets the next start read the file written
    // at the close.
    h().clickOn(welcome().PushButton1());
    h().appleEvent("aevt", "quit");
    ASSERT_TRUE(h().platform().loopExited);
    stop();

    start();
    EXPECT_EQ(welcome().Visible.get(), GetParam().shownAtNextStart);
    EXPECT_EQ(palette().msgencours, GetParam().shownAtNextStart);
    EXPECT_TRUE(palette().Visible.get());
}

// A single tick on keeps the window away; on and then off brings it back; no tick at all leaves it
// shown.
INSTANTIATE_TEST_SUITE_P(Table, WelcomeChoiceAcrossRuns,
                         testing::Values(WelcomeChoice{{true}, false}, WelcomeChoice{{true, false}, true},
                                         WelcomeChoice{{}, true}));

} // namespace
