// A save that fails is told to the user, once, with its reason; nothing is told to a session that ends.
#include "ShellProgram.h"

#include "shell/Langues.h"
#include "store/DeferredSave.h"
#include "store/PreferenceFile.h"

#include <fstream>

namespace {

constexpr int kDelay = DeferredSave::kDelayMs;

class SaveFailures : public ShellProgram {
  protected:
    void SetUp() override {
        start([](FPR& loaded) { loaded.NePas = true; });
        std::ofstream(prefs / "not a folder") << "x";
    }
    // The Preferences folder's place holds a file: nothing can be created there.
    void breakTheFolder() { setenv("XDG_CONFIG_HOME", (prefs / "not a folder").c_str(), 1); }
    void mendTheFolder() { setenv("XDG_CONFIG_HOME", prefs.c_str(), 1); }
    bool saved() { return std::filesystem::exists(prefs / kPreferenceFileName); }

    void changeSomething() {
        h().clickOn(palette().CanvasCadenas());
        h().wait(kDelay + 10);
    }
    const std::vector<std::string>& alerts() { return h().platform().alerts; }
    bool quitting() { return h().platform().loopExited; }
};

const std::string kNotADirectory = std::error_code(ENOTDIR, std::generic_category()).message();

TEST_F(SaveFailures, BackgroundSavesTellTheFirstFailureOnlyUntilASaveSucceeds) {
    breakTheFolder();
    changeSomething();
    ASSERT_EQ(alerts().size(), 1u);
    EXPECT_TRUE(alerts()[0].starts_with(Langues::LMSGEnregistrementImpossibleSansFichier() + "\r\r")) << alerts()[0];
    EXPECT_NE(alerts()[0].find(kNotADirectory), std::string::npos) << alerts()[0];
    EXPECT_FALSE(palette().msgencours);
    changeSomething();
    changeSomething();
    EXPECT_EQ(alerts().size(), 1u);

    mendTheFolder();
    changeSomething();
    EXPECT_TRUE(saved());
    EXPECT_EQ(alerts().size(), 1u);

    breakTheFolder();
    changeSomething();
    EXPECT_EQ(alerts().size(), 2u);
}

TEST_F(SaveFailures, AFailedSaveIsNotTriedAgainWithoutAChange) {
    breakTheFolder();
    changeSomething();
    mendTheFolder();
    h().wait(600000);
    EXPECT_FALSE(saved());
}

struct Close {
    const char* how;
    void (*close)(Harness& h, FPR& palette);
    bool told;
};
void PrintTo(const Close& c, std::ostream* os) {
    *os << c.how;
}

class ClosingSave : public SaveFailures, public testing::WithParamInterface<Close> {};

TEST_P(ClosingSave, ThatFailsIsToldBeforeTheEndUnlessTheSessionEnds) {
    h().clickOn(palette().CanvasCadenas());
    breakTheFolder();
    GetParam().close(h(), palette());
    EXPECT_TRUE(quitting());
    EXPECT_EQ(FPR::ifOpen(), nullptr);
    ASSERT_EQ(alerts().size(), GetParam().told ? 1u : 0u);
    if (GetParam().told) {
        EXPECT_TRUE(alerts()[0].starts_with(Langues::LMSGEnregistrementImpossibleSansFichier())) << alerts()[0];
        EXPECT_NE(alerts()[0].find(kNotADirectory), std::string::npos) << alerts()[0];
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ClosingSave,
    testing::Values(Close{"the close box", [](Harness& h, FPR& p) { h.closeBox(p); }, true},
                    Close{"the quit command", [](Harness& h, FPR&) { h.appleEvent("aevt", "quit"); }, true},
                    Close{"the session's end", [](Harness& h, FPR&) { h.sessionEnds(); }, false}));

// The display gone, the process ends from under the program a moment after a change: the change is written,
// and a failure is only logged, nobody being there to answer.
TEST_F(SaveFailures, AProcessEndedFromUnderTheProgramWritesThePendingChange) {
    h().clickOn(palette().CanvasCadenas());
    ASSERT_FALSE(saved());
    app->processEnds();
    EXPECT_TRUE(saved());
    EXPECT_EQ(FPR::ifOpen(), nullptr);
}

TEST_F(SaveFailures, AProcessEndedFromUnderTheProgramTellsNobodyOfAFailedSave) {
    h().clickOn(palette().CanvasCadenas());
    breakTheFolder();
    app->processEnds();
    EXPECT_TRUE(alerts().empty());
}

TEST_F(SaveFailures, ASessionEndSwallowedByAQuestionLeavesLaterClosesTelling) {
    palette().msgencours = true;
    h().sessionEnds();
    EXPECT_FALSE(quitting());
    EXPECT_FALSE(app->sessionEnding());
    palette().msgencours = false;
    breakTheFolder();
    h().appleEvent("aevt", "quit");
    EXPECT_TRUE(quitting());
    EXPECT_EQ(alerts().size(), 1u);
}

} // namespace
