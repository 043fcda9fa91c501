// A save that fails is told to the user, once for each cause, with its reason, and made again until it
// succeeds; nothing is told to a session that ends.
#include "ShellProgram.h"

#include "shell/Langues.h"
#include "store/DeferredSave.h"
#include "store/PreferenceFile.h"

#include <fstream>
#include <functional>
#include <iterator>

namespace {

constexpr int kDelay = DeferredSave::kDelayMs;
constexpr int kLongestRetry = DeferredSave::kLongestRetryMs;
constexpr int kTenMinutes = 600000;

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
    // Every save puts a new file in place: a second name kept for the file on disk now tells whether it was
    // replaced since.
    void witnessTheFile() { std::filesystem::create_hard_link(prefs / kPreferenceFileName, prefs / "witness"); }
    bool savedAgain() { return !std::filesystem::equivalent(prefs / kPreferenceFileName, prefs / "witness"); }

    void changeSomething() {
        h().clickOn(palette().CanvasCadenas());
        h().wait(kDelay + 10);
    }
    const std::vector<std::string>& alerts() { return h().platform().alerts; }
    bool quitting() { return h().platform().loopExited; }
};

const std::string kNotADirectory = std::error_code(ENOTDIR, std::generic_category()).message();

TEST_F(SaveFailures, BackgroundSavesTellTheFirstFailureOnlyUntilASaveSucceeds) {
    bool aQuestionWhileUp = true;
    h().platform().whileAlertUp = [&](const std::string&) { aQuestionWhileUp = palette().msgencours; };
    breakTheFolder();
    changeSomething();
    ASSERT_EQ(alerts().size(), 1u);
    EXPECT_FALSE(aQuestionWhileUp) << "a quit would be refused while the alert is up";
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
    witnessTheFile();
    h().wait(kTenMinutes);
    EXPECT_FALSE(savedAgain()) << "written again with nothing changed";

    breakTheFolder();
    changeSomething();
    EXPECT_EQ(alerts().size(), 2u);
}

TEST_F(SaveFailures, AFailedSaveIsMadeAgainOnceItCanBeWithoutTellingItAgain) {
    breakTheFolder();
    changeSomething();
    ASSERT_EQ(alerts().size(), 1u);
    h().wait(kTenMinutes);
    EXPECT_EQ(alerts().size(), 1u) << "the same failure told again";

    mendTheFolder();
    h().wait(kLongestRetry);
    EXPECT_TRUE(saved()) << "not made again";
    EXPECT_EQ(alerts().size(), 1u);
    witnessTheFile();
    h().wait(kTenMinutes);
    EXPECT_FALSE(savedAgain()) << "still made again once on disk";
}

// Another copy took the store while this one's lock was deleted: this one writes over nothing the other
// wrote, and says so once.
TEST_F(SaveFailures, ACopyWhoseStoreWasTakenWritesItNoMore) {
    changeSomething();
    ASSERT_TRUE(saved());
    witnessTheFile();
    h().platform().storeOwnership.state = StoreOwnership::State::TakenByAnother;
    changeSomething();
    changeSomething();
    EXPECT_FALSE(savedAgain()) << "written over the other copy's store";
    EXPECT_EQ(alerts(), std::vector<std::string>{Langues::LMSGPreferencesReprises()});
    h().wait(kTenMinutes);
    EXPECT_FALSE(savedAgain());
    EXPECT_EQ(alerts().size(), 1u);
}

// The lock was deleted and cannot be made again (no descriptor left): nothing is written while it cannot, the
// user is told why and where, once, and the save is made once the lock is back.
TEST_F(SaveFailures, NothingIsWrittenWhileTheLockCannotBeMadeAgain) {
    changeSomething();
    ASSERT_TRUE(saved());
    witnessTheFile();
    const std::error_code noDescriptor(EMFILE, std::generic_category());
    h().platform().storeOwnership = {StoreOwnership::State::LockUnavailable, {noDescriptor, prefs}};
    changeSomething();
    h().wait(kLongestRetry * 3);
    EXPECT_FALSE(savedAgain()) << "written without the lock";
    EXPECT_EQ(alerts(), std::vector<std::string>{Langues::LMSGVerrouPerdu() + "\r\r" + noDescriptor.message() + " (" +
                                                 prefs.string() + ")"});

    h().platform().storeOwnership = {};
    h().wait(kLongestRetry + 10);
    EXPECT_TRUE(savedAgain()) << "not made again once the lock was back";
    EXPECT_EQ(alerts().size(), 1u);
}

// A save that takes long: another copy took the store between the look at the lock before the write and
// the new file's taking the old one's place, or just after the last look, its start removing the new file
// as something a save cut short left. The store stays as the other copy holds it, and the user is told that
// it took it.
struct LateTake {
    const char* when;
    bool afterTheLastLook;
};
void PrintTo(const LateTake& c, std::ostream* os) {
    *os << c.when;
}

class LongSave : public SaveFailures, public testing::WithParamInterface<LateTake> {};

TEST_P(LongSave, ReplacesNothingOnceAnotherCopyTookTheStore) {
    changeSomething();
    ASSERT_TRUE(saved());
    witnessTheFile();
    int looks = 0;
    h().platform().ownership = [&] {
        ++looks;
        if (looks == 1) return StoreOwnership{};
        if (looks == 2 && GetParam().afterTheLastLook) {
            RemoveLeftoverTemporaries(FolderItem(prefs / kPreferenceFileName));
            return StoreOwnership{};
        }
        return StoreOwnership{StoreOwnership::State::TakenByAnother};
    };
    changeSomething();
    EXPECT_GE(looks, 2) << "no look at the lock once the new file was written";
    EXPECT_FALSE(savedAgain()) << "written over the other copy's store";
    EXPECT_EQ(alerts(), std::vector<std::string>{Langues::LMSGPreferencesReprises()});
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(prefs), {}), 3)
        << "something left beside the store";
}

INSTANTIATE_TEST_SUITE_P(Table, LongSave,
                         testing::Values(LateTake{"before the last look", false},
                                         LateTake{"just after the last look", true}));

// Why the lock does not let the copy write, in the words of the save that meets it: one made again later
// tries again by itself; the one at quit says that the changes are lost.
struct LockWords {
    const char* what;
    LockFailure failure;
    bool atQuit;
    std::string (*notSaved)();
    std::string (*why)();
};
void PrintTo(const LockWords& c, std::ostream* os) {
    *os << c.what;
}

const std::error_code kNoDescriptor(EMFILE, std::generic_category());
const std::error_code kNotPermitted(EPERM, std::generic_category());
std::string NoDescriptorLeft() {
    return kNoDescriptor.message();
}

class LockThatLetsNothingBeWritten : public SaveFailures, public testing::WithParamInterface<LockWords> {};

TEST_P(LockThatLetsNothingBeWritten, IsToldAsItIs) {
    const LockWords& c = GetParam();
    LockFailure failure = c.failure;
    failure.folder = prefs;
    h().platform().storeOwnership = {StoreOwnership::State::LockUnavailable, failure};
    if (c.atQuit) {
        h().clickOn(palette().CanvasCadenas());
        h().closeBox(palette());
        EXPECT_TRUE(quitting());
    } else {
        changeSomething();
    }
    EXPECT_FALSE(saved());
    EXPECT_EQ(alerts(),
              std::vector<std::string>{c.notSaved() + "\r\r" + c.why() + " (" + prefs.string() + ")"});
}

INSTANTIATE_TEST_SUITE_P(
    Table, LockThatLetsNothingBeWritten,
    testing::Values(
        LockWords{
            "deleted, in the background", {kNoDescriptor}, false, Langues::LMSGVerrouPerdu, NoDescriptorLeft},
        LockWords{
            "deleted, at quit", {kNoDescriptor}, true, Langues::LMSGVerrouPerduFermeture, NoDescriptorLeft},
        LockWords{"a link in its place",
                  {kNotPermitted, {}, ".Quillobanks2prefs.lock", LockFailure::InPlace::Link},
                  false,
                  Langues::LMSGVerrouPerdu,
                  [] {
                      return Langues::LMSGEnPlaceLien() + " " + kNotPermitted.message() +
                             " (.Quillobanks2prefs.lock)";
                  }},
        LockWords{"not to be checked, in the background",
                  {kNoDescriptor, {}, {}, LockFailure::InPlace::Nothing, true},
                  false,
                  Langues::LMSGVerrouInverifiable,
                  NoDescriptorLeft},
        LockWords{"not to be checked, at quit",
                  {kNoDescriptor, {}, {}, LockFailure::InPlace::Nothing, true},
                  true,
                  Langues::LMSGVerrouInverifiableFermeture,
                  NoDescriptorLeft}));

// The store is saved again and again while it cannot be: a reason other than the one told is told too,
// once.
TEST_F(SaveFailures, AnotherCauseIsToldOnceWhileTheSaveIsMadeAgain) {
    breakTheFolder();
    changeSomething();
    ASSERT_EQ(alerts().size(), 1u);

    mendTheFolder();
    std::filesystem::create_directory(prefs / kPreferenceFileName);
    h().wait(kLongestRetry);
    ASSERT_EQ(alerts().size(), 2u);
    EXPECT_EQ(alerts()[1], Langues::LMSGElementIllisibleEnPlace());
    h().wait(kTenMinutes);
    EXPECT_EQ(alerts().size(), 2u);

    std::filesystem::remove(prefs / kPreferenceFileName);
    h().wait(kLongestRetry);
    EXPECT_TRUE(saved());
    EXPECT_EQ(alerts().size(), 2u);
}

// Causes that take turns while the save is made again (the folder unusable, then a folder in the file's
// place, and so on) are each told once, until a save succeeds.
TEST_F(SaveFailures, CausesThatTakeTurnsAreEachToldOnceUntilASaveSucceeds) {
    const std::function<void()> causes[] = {
        [&] { breakTheFolder(); },
        [&] {
            mendTheFolder();
            std::filesystem::create_directory(prefs / kPreferenceFileName);
        },
    };
    for (int round = 0; round < 2; ++round)
        for (const std::function<void()>& cause : causes) {
            cause();
            changeSomething();
            h().wait(kLongestRetry);
        }
    EXPECT_EQ(alerts().size(), 2u);

    std::filesystem::remove(prefs / kPreferenceFileName);
    h().wait(kLongestRetry);
    ASSERT_TRUE(saved());
    breakTheFolder();
    changeSomething();
    EXPECT_EQ(alerts().size(), 3u) << "a failure after a save that succeeded was not told";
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
