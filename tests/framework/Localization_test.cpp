#include "framework/Localization.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <unistd.h>

namespace {

Catalogue parsed(const std::string& text) {
    std::istringstream in(text);
    return Catalogue::parse(in, "test");
}

struct ParseCase {
    const char* line;
    const char* name;
    const char* text;
};

class CatalogueLine : public testing::TestWithParam<ParseCase> {};

TEST_P(CatalogueLine, GivesTheTextOfItsName) {
    const auto& c = GetParam();
    const auto catalogue = parsed(c.line);
    ASSERT_TRUE(catalogue.holds(c.name)) << c.line;
    EXPECT_EQ(catalogue.lookup(c.name, "default"), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Escapes, CatalogueLine,
    testing::Values(ParseCase{"Langues.A=one\\rtwo\\r", "Langues.A", "one\rtwo\r"},
                    ParseCase{"Langues.A=line\\nfeed", "Langues.A", "line\nfeed"},
                    ParseCase{"Langues.A=back\\\\slash\\\\r", "Langues.A", "back\\slash\\r"},
                    ParseCase{"Langues.A=tab\\t stays", "Langues.A", "tab\\t stays"},
                    ParseCase{"Langues.A=ends with \\", "Langues.A", "ends with \\"},
                    ParseCase{"Langues.A=     five  blanks, two inside, one after ", "Langues.A",
                              "     five  blanks, two inside, one after "},
                    ParseCase{"Langues.A=a=b", "Langues.A", "a=b"},
                    ParseCase{"Langues.A=crlf file\r\n", "Langues.A", "crlf file"},
                    ParseCase{"\xEF\xBB\xBFLangues.A=after a byte order mark", "Langues.A",
                              "after a byte order mark"},
                    ParseCase{"Langues.A=", "Langues.A", ""},
                    ParseCase{"Langues.A=Êtes-vous sûr ?", "Langues.A", "Êtes-vous sûr ?"}));

TEST(Catalogue, SkipsCommentsBlankAndBrokenLinesAndLetsTheLastLineWin) {
    const auto catalogue = parsed("# Langues.A=comment\n"
                                  "\n"
                                  "no equals sign\n"
                                  "=no name\n"
                                  "Langues.A=first\n"
                                  "Langues.B=kept\n"
                                  "Langues.A=second\n");
    EXPECT_EQ(catalogue.size(), 2u);
    EXPECT_EQ(catalogue.lookup("Langues.A", "default"), "second");
    EXPECT_EQ(catalogue.lookup("Langues.B", "default"), "kept");
}

TEST(Catalogue, GivesTheDefaultForAnUnknownNameAndIsCaseSensitive) {
    const auto catalogue = parsed("Langues.LHcanvasCadenas=Lock\n");
    EXPECT_EQ(catalogue.lookup("Langues.LHCanvasCadenas", "Verrouiller"), "Verrouiller");
    EXPECT_EQ(catalogue.lookup("Module1.LHcanvasCadenas", "Verrouiller"), "Verrouiller");
}

class CatalogueFolder : public testing::Test {
  protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() / ("qb-lang-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "en.txt") << "Langues.LMCouper=Cut\n";
        std::ofstream(folder / ".txt") << "Langues.LMCouper=nameless\n";
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::filesystem::path folder;
};

TEST_F(CatalogueFolder, ReadsTheFileOfTheLanguage) {
    EXPECT_EQ(Catalogue::load(folder, "en").lookup("Langues.LMCouper", "Couper"), "Cut");
    EXPECT_EQ(Catalogue::load(folder, "en").language(), "en");
}

TEST_F(CatalogueFolder, FallsBackToTheDefaultsWithoutACatalogue) {
    EXPECT_EQ(Catalogue::load(folder, "de").lookup("Langues.LMCouper", "Couper"), "Couper");
    EXPECT_EQ(Catalogue::load(folder, "").lookup("Langues.LMCouper", "Couper"), "Couper");
    EXPECT_EQ(Catalogue::load(folder / "missing", "en").lookup("Langues.LMCouper", "Couper"), "Couper");
    EXPECT_EQ(Catalogue::load(folder, "de").language(), "") << "the French defaults";
}

struct LocaleCase {
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    const char* language;
};

class LocaleVariables : public testing::TestWithParam<LocaleCase> {};

TEST_P(LocaleVariables, ChooseTheCatalogueLanguage) {
    const auto& c = GetParam();
    EXPECT_EQ(catalogueLanguage(c.lcAll, c.lcMessages, c.lang), c.language)
        << (c.lcAll ? c.lcAll : "-") << " " << (c.lcMessages ? c.lcMessages : "-") << " "
        << (c.lang ? c.lang : "-");
}

INSTANTIATE_TEST_SUITE_P(
    Table, LocaleVariables,
    testing::Values(LocaleCase{nullptr, nullptr, "en_GB.UTF-8", "en"},
                    LocaleCase{nullptr, nullptr, "de", "de"}, LocaleCase{nullptr, nullptr, "EN_us", "en"},
                    LocaleCase{nullptr, nullptr, "sr@latin", "sr"},
                    LocaleCase{"en_US.UTF-8", "de_DE", "fr_FR", "en"},
                    LocaleCase{nullptr, "de_DE.UTF-8", "en_US", "de"}, LocaleCase{"", "", "en_US", "en"},
                    LocaleCase{"fr_FR.UTF-8", nullptr, "en_US", ""}, LocaleCase{"C", nullptr, "en_US", ""},
                    LocaleCase{"C.UTF-8", nullptr, nullptr, ""}, LocaleCase{"POSIX", nullptr, nullptr, ""},
                    LocaleCase{nullptr, nullptr, nullptr, ""}, LocaleCase{nullptr, nullptr, "../en", ""}));

TEST(GetLocalizedString, GivesTheDefaultOutsideABundle) {
    // The test program lies in no bundle, so no catalogue is found whatever the locale.
    EXPECT_EQ(GetLocalizedString("Langues.LMCouper", "Couper", ""), "Couper");
    EXPECT_EQ(GetLocalizedString("Langues.LLabelvide", " Vide\r ", ""), " Vide\r ");
}

// The shipped English catalogue: a misspelt or missing name silently shows the French default.
class EnglishCatalogue : public testing::Test {
  protected:
    const std::filesystem::path sourceRoot =
        std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
    const Catalogue english = Catalogue::load(sourceRoot / "resources" / "lang", "en");
};

TEST_F(EnglishCatalogue, HoldsEveryConstant) {
    for (const char* name : {"Langues.LLabelvide",
                             "Langues.LLabelNom",
                             "Langues.LLabelContenu",
                             "Langues.LLABVersion",
                             "Langues.LLABGratuiciel",
                             "Langues.LLabelNeplus",
                             "Langues.LLabelaccueil",
                             "Langues.LTitreEditionduplateau",
                             "Langues.LEXMonadresse",
                             "Langues.LEXMonno",
                             "Langues.LMAide",
                             "Langues.LMAideA",
                             "Langues.LMColler",
                             "Langues.LMCopier",
                             "Langues.LMToutSelectionner",
                             "Langues.LMCouper",
                             "Langues.LMApropos",
                             "Langues.LMSGVoulezvous",
                             "Langues.LMSGToussesContenus",
                             "Langues.LMSGCeplateau",
                             "Langues.LMSGRemplacer",
                             "Langues.LMSGremplacercecontenu",
                             "Langues.LMSGPointInterrogation",
                             "Langues.LMSGAnnuler",
                             "Langues.LMSGCetteCouleur",
                             "Langues.LMSGModifier",
                             "Langues.LMSGVider",
                             "Langues.LMSGSurModifierPlateau",
                             "Langues.LMSGSurModifierCouleur",
                             "Langues.LMSGViderCouleur",
                             "Langues.LMSGSurModifierOrdre",
                             "Langues.LMSGSurViderPlateau",
                             "Langues.LMSGUtiliser",
                             "Langues.LMSGNepasUtiliser",
                             "Langues.LMSGVersion1",
                             "Langues.LMSGUtiliserVersion1",
                             "Langues.LMSGNepasmodifier",
                             "Langues.LHcanvasCadenas",
                             "Langues.LHLabelAide",
                             "Langues.LHCanvas",
                             "Langues.LHEditionNom",
                             "Langues.LHEditionContenu",
                             "Langues.LHEditionCanvasCouleur",
                             "Langues.LHEditionRectangleCouleurB",
                             "Langues.LHRectangleT",
                             "Langues.LHRectangleC",
                             "Langues.LHRectangleCouleurenCours",
                             "Langues.LHCanvasMiniA",
                             "Langues.LHCanvasMiniAE",
                             "Langues.LAideaQuillobankshtml",
                             "Langues.LFlefichieraideestintrouvable",
                             "Module1.LTITRESuppression",
                             "Module1.LBOUTONSupprimer",
                             "Module1.LBOUTONAnnuler",
                             "Module1.LLABELLedossierpreferences",
                             "Module1.LLABELFchierTrouve",
                             "Module1.LLABELFchiersTrouves",
                             "Module1.LLABELSouhaitezce",
                             "Module1.LLABELSouhaitezces",
                             "Module1.LLABELTermine"})
        EXPECT_TRUE(english.holds(name)) << name;
}

TEST_F(EnglishCatalogue, NamesOnlyConstantsThatTheProgramsRead) {
    std::string sources;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sourceRoot / "src")) {
        if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
        std::ifstream in(entry.path());
        sources.append(std::istreambuf_iterator<char>(in), {});
    }
    ASSERT_GT(english.size(), 0u);
    for (const auto& name : english.names()) {
        const std::string constant = name.substr(name.find('.') + 1);
        EXPECT_NE(sources.find(constant + '"'), std::string::npos) << name << " is read nowhere";
    }
}

TEST_F(EnglishCatalogue, KeepsTheBlanksAndLineBreaksThatMatter) {
    // Texts that other texts are joined to, or that keep the French line structure.
    EXPECT_TRUE(english.lookup("Langues.LMSGremplacercecontenu", "").ends_with(' '));
    EXPECT_TRUE(english.lookup("Langues.LLabelaccueil", "").starts_with("     "));
    EXPECT_NE(english.lookup("Langues.LLabelaccueil", "").find("\r     "), std::string::npos);
    for (const char* name :
         {"Langues.LHRectangleCouleurenCours", "Langues.LHCanvasMiniA", "Langues.LHCanvasMiniAE"})
        EXPECT_TRUE(english.lookup(name, "").ends_with('\r')) << name;
}

} // namespace
