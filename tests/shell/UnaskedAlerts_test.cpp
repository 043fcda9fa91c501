// An alert that comes without the user's act says so, and does not bring the program to the front: the user
// goes on typing in the application in front. One that the user's own act brings up still comes forward.
#include "ShellProgram.h"

#include "shell/Opening.h"
#include "store/DeferredSave.h"

#include <fstream>

namespace {

// Cause is one way to raise an alert: what names the case, provoke makes the alert happen on the
// open program, and unasked says whether the alert must count as unasked.
struct Cause {
    const char* what;
    void (*provoke)(Harness& h, FPR& palette);
    bool unasked;
};
void PrintTo(const Cause& c, std::ostream* os) {
    *os << c.what;
}

class AlertCause : public ShellProgram, public testing::WithParamInterface<Cause> {
  protected:
    void SetUp() override {
        start([](FPR& loaded) { loaded.NePas = true; });
        // The Preferences folder's place holds a file: no save can succeed.
        std::ofstream(prefs / "not a folder") << "x";
        // The variable is changed after start, so start-up itself still used the real folder.
        setenv("XDG_CONFIG_HOME", (prefs / "not a folder").c_str(), 1);
    }
};

TEST_P(AlertCause, DecidesWhetherTheAlertTakesTheFront) {
    // The count is taken after start-up, which has already run script 168, so only the
    // bring-forward caused by the alert is measured.
    const int broughtForward = scriptRuns(ActiverAppScript);
    GetParam().provoke(h(), palette());
    h().turn();
    const HeadlessPlatform& platform = h().platform();
    ASSERT_EQ(platform.alerts.size(), 1u);
    // An unasked alert must also appear in unaskedAlerts; an asked one must leave that list empty.
    EXPECT_EQ(platform.unaskedAlerts, GetParam().unasked ? platform.alerts : std::vector<std::string>{});
    EXPECT_EQ(scriptRuns(ActiverAppScript) - broughtForward, GetParam().unasked ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Table, AlertCause,
                         testing::Values(Cause{"a save in the background that fails",
                                               [](Harness& h, FPR& p) {
                                                   // Clicking the lock changes the store; waiting past
                                                   // the save delay lets the background save run and
                                                   // fail.
                                                   h.clickOn(p.CanvasCadenas());
                                                   h.wait(DeferredSave::kDelayMs + 10);
                                               },
                                               true},
                                         Cause{"the opener's late answer that it failed",
                                               [](Harness& h, FPR&) {
                                                   // openingFailure sets the answer that the platform's
                                                   // opener gives for the address.
                                                   h.platform().openingFailure = OpeningFailure::Failed;
                                                   ShowURLOrSaySo("https://www.example.org/");
                                               },
                                               true},
                                         Cause{"the opener's answer that nothing opens the address",
                                               [](Harness& h, FPR&) {
                                                   h.platform().openingFailure =
                                                       OpeningFailure::NoApplication;
                                                   ShowURLOrSaySo("https://www.example.org/");
                                               },
                                               true},
                                         Cause{"the close the user asked for, which cannot save",
                                               [](Harness& h, FPR& p) { h.closeBox(p); }, false}));

} // namespace
