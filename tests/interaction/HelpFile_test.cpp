/*
 * Tests how the palette finds and opens its help page: FindHelpFile is checked directly against
 * bundles built in a scratch folder, and a press on the help label is checked through the headless
 * platform's opened documents and alerts. Each test starts in a fresh scratch folder that is also
 * the current folder, so the lookup in the current folder sees only what that test put there. The
 * failure tests check that an unopenable or missing page is told in an alert while msgencours,
 * EtatHT and FprSensible keep their resting values.
 */
#include "OpenPalette.h"

#include "framework/Localization.h"
#include "interaction/HelpFile.h"
#include "support/EnglishBundle.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <utility>

namespace fs = std::filesystem;

namespace {

// A scratch folder that is also the current folder while the test runs.
class HelpFileTest : public OpenPalette {
protected:
    // The folder is named after the process id and emptied first, so files left by an earlier run
    // under the same id cannot be found by the lookup.
    HelpFileTest() : previous_(fs::current_path()) {
        root_ = fs::temp_directory_path() / ("qb-help-" + std::to_string(getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "cwd");
        fs::current_path(root_ / "cwd");
    }
    // Steps back to the previous folder before removing the scratch one, which stays the current
    // folder until then.
    ~HelpFileTest() override {
        fs::current_path(previous_);
        fs::remove_all(root_);
    }
    // Puts the help file into the Resources of a bundle under `folder`; returns its path.
    fs::path bundleWithHelp(const fs::path& folder) {
        // Builds Contents/Resources beside Contents/MacOS, so that executableIn for the same
        // folder points into the bundle that holds the page.
        const fs::path resources = folder / "quillobanks.app" / "Contents" / "Resources";
        fs::create_directories(resources);
        fs::create_directories(folder / "quillobanks.app" / "Contents" / "MacOS");
        std::ofstream(resources / "AideaQuillobank.html") << "<html></html>";
        return resources / "AideaQuillobank.html";
    }
    FolderItem executableIn(const fs::path& folder) {
        return FolderItem(folder / "quillobanks.app" / "Contents" / "MacOS" / "quillobanks");
    }

    fs::path root_;

private:
    fs::path previous_;
};

TEST_F(HelpFileTest, TheCurrentFolderComesFirstThenTheProgramsOwnBundle) {
    const FolderItem current(root_ / "cwd");
    const fs::path own = bundleWithHelp(root_ / "installed");
    const FolderItem executable = executableIn(root_ / "installed");

    // Only the installed bundle has the page yet, so the lookup falls back to the bundle around
    // the executable.
    auto found = FindHelpFile(current, executable, "AideaQuillobank.html");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->path(), own);

    // Once the current folder's bundle has the page too, it wins over the executable's own.
    const fs::path beside = bundleWithHelp(root_ / "cwd");
    found = FindHelpFile(current, executable, "AideaQuillobank.html");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->path(), beside);

    // An unknown page name, or a current folder that does not exist with the root as executable,
    // gives no result.
    EXPECT_FALSE(FindHelpFile(current, executable, "Other.html"));
    EXPECT_FALSE(FindHelpFile(FolderItem(root_ / "nowhere"), FolderItem("/"), "AideaQuillobank.html"));
}

TEST_F(HelpFileTest, APressOnTheHelpLabelOpensTheHelpFile) {
    const fs::path file = bundleWithHelp(root_ / "cwd");
    FPR& w = open(ColourThreeStore());
    harness.clickOn(w.LabelAide());
    ASSERT_EQ(harness.platform().documents.size(), 1u);
    EXPECT_EQ(fs::path(harness.platform().documents[0]), file);
    EXPECT_TRUE(harness.platform().alerts.empty());
}

// The language a page declares on its <html> element.
std::string DeclaredLanguage(const fs::path& page) {
    std::stringstream text;
    text << std::ifstream(page).rdbuf();
    const std::string html = text.str();
    const std::regex declared(R"re(<html[^>]*\slang="([^"]*)")re");
    std::smatch found;
    return std::regex_search(html, found, declared) ? found[1].str() : "";
}

// An English user's Help opens the English page, a French user's the French one.
TEST_F(HelpFileTest, APressOpensThePageInTheUsersLanguage) {
    // The real pages come from the source tree, so without QB_SOURCE_DIR the test is skipped.
    const char* source = std::getenv("QB_SOURCE_DIR");
    if (source == nullptr) GTEST_SKIP() << "QB_SOURCE_DIR is not set";
    // Outside the English bundle the test also runs itself through english_bundle::RunCurrentTest
    // and expects that run to pass, then goes on in the current language as well.
    if (!english_bundle::Inside()) {
        EXPECT_TRUE(english_bundle::RunCurrentTest(source));
    }
    const fs::path resources = root_ / "cwd" / "quillobanks.app" / "Contents" / "Resources";
    fs::create_directories(resources);
    // Every .html page of the source resources goes into the bundle in the current folder, so the
    // lookup has each language to choose from.
    for (const auto& item : fs::directory_iterator(fs::path(source) / "resources"))
        if (item.path().extension() == ".html")
            fs::copy_file(item.path(), resources / item.path().filename());

    FPR& w = open(ColourThreeStore());
    harness.clickOn(w.LabelAide());
    ASSERT_EQ(harness.platform().documents.size(), 1u);
    EXPECT_EQ(DeclaredLanguage(harness.platform().documents[0]), RunningLanguage());
}

TEST_F(HelpFileTest, AHelpFileTheSystemCannotOpenIsToldInWordsThatFitAndChangesNothingElse) {
    // Each opening failure has its own first line; the alert adds a carriage return and the page's
    // path.
    const std::pair<OpeningFailure, std::string> cases[] = {
        {OpeningFailure::NoApplication, "Le système n'a trouvé aucune application pour ouvrir :"},
        {OpeningFailure::Failed, "Le système n'a pas pu ouvrir :"},
    };
    const fs::path file = bundleWithHelp(root_ / "cwd");
    FPR& w = open(ColourThreeStore());
    for (const auto& [failure, words] : cases) {
        // The lists are emptied before each case, so each case's checks see only what its own
        // press produced.
        harness.platform().alerts.clear();
        harness.platform().unaskedAlerts.clear();
        harness.platform().openingFailure = failure;
        // The answer comes after the program stepped back, while the user may be typing elsewhere.
        harness.platform().scripts.clear();
        harness.clickOn(w.LabelAide());
        EXPECT_EQ(harness.platform().alerts, std::vector<std::string>{words + "\r" + file.string()});
        // unaskedAlerts must hold exactly the same entries as alerts.
        EXPECT_EQ(harness.platform().unaskedAlerts, harness.platform().alerts);
        EXPECT_TRUE(harness.platform().scripts.empty()) << "the alert took the program to the front";
        // After the alert no question is left up, help tags stay in state 1 and the palette stays
        // sensitive.
        EXPECT_FALSE(w.msgencours);
        EXPECT_EQ(w.EtatHT, 1);
        EXPECT_TRUE(w.FprSensible);
    }
}

// With no bundle made in the current folder, the press opens no document and shows a single alert
// saying the help file cannot be found.
TEST_F(HelpFileTest, AMissingHelpFileIsToldAndChangesNothingElse) {
    FPR& w = open(ColourThreeStore());
    harness.clickOn(w.LabelAide());
    EXPECT_TRUE(harness.platform().documents.empty());
    ASSERT_EQ(harness.platform().alerts.size(), 1u);
    EXPECT_EQ(harness.platform().alerts[0], "Le fichier d'aide est introuvable.");
    EXPECT_FALSE(w.msgencours);
    EXPECT_EQ(w.EtatHT, 1);
    EXPECT_TRUE(w.FprSensible);
}

} // namespace
