/*
 * Tests Catalogue, which reads name=text lines from a stream or from a language's .txt file in a
 * folder, together with how the catalogue language is chosen from the locale variables and the
 * user's language list. The parsing cases fix which escapes are decoded and which blanks survive.
 * The folder cases fix the fallback to the French defaults, which an empty language marks.
 * GetLocalizedString and RunningLanguage are checked outside a bundle and also inside one, by
 * running the test again in an English bundle copy. The last tests hold the shipped English
 * catalogue to the names that the sources read.
 */
#include "framework/Localization.h"
#include "support/EnglishBundle.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <unistd.h>

namespace {

// Wraps the text in a stream and parses it under the source name "test".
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
    // holds is checked before lookup, because an empty text must still count as present rather
    // than as a missing name that gives "default".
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

// Lines starting with #, blank lines, lines without = and lines with an empty name are all
// skipped. A later line for the same name replaces the earlier one, so 2 names remain and A gives
// second.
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

// Names must match exactly: a different case in one letter, or a different prefix before the dot,
// misses and gives the default.
TEST(Catalogue, GivesTheDefaultForAnUnknownNameAndIsCaseSensitive) {
    const auto catalogue = parsed("Langues.LHcanvasCadenas=Lock\n");
    EXPECT_EQ(catalogue.lookup("Langues.LHCanvasCadenas", "Verrouiller"), "Verrouiller");
    EXPECT_EQ(catalogue.lookup("Module1.LHcanvasCadenas", "Verrouiller"), "Verrouiller");
}

class CatalogueFolder : public testing::Test {
  protected:
    void SetUp() override {
        // The process id in the folder name keeps test processes that run at the same time from
        // sharing a folder.
        folder = std::filesystem::temp_directory_path() / ("qb-lang-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "en.txt") << "Langues.LMCouper=Cut\n";
        // A file with an empty stem must be neither taken as the catalogue of the empty language
        // nor listed as a language.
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
    // An empty language() shows that no catalogue was loaded and the French defaults apply.
    EXPECT_EQ(Catalogue::load(folder, "de").language(), "") << "the French defaults";
}

struct LocaleCase {
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    const char* language;
    const char* chosen;
};

// gtest prints parameters through PrintTo in failure messages. An unset variable shows as - and a
// set one appears in quotes, so an empty value can be told apart from an absent one.
void PrintTo(const LocaleCase& c, std::ostream* out) {
    for (const char* value : {c.lcAll, c.lcMessages, c.lang, c.language})
        *out << (value ? "'" + std::string(value) + "' " : "- ");
}

class LocaleVariables : public testing::TestWithParam<LocaleCase> {};

// Languages with a catalogue beside the program; French needs none.
const std::set<std::string> withTexts{"de", "en", "pt", "sr"};

TEST_P(LocaleVariables, ChooseTheCatalogueLanguage) {
    const auto& c = GetParam();
    EXPECT_EQ(catalogueLanguage({c.lcAll, c.lcMessages, c.lang, c.language}, withTexts), c.chosen);
}

// LC_ALL wins over LC_MESSAGES, which wins over LANG, and an empty value counts as unset, so "",
// "" and en_US give en. The language is the part before _, . or @, compared without regard to
// case, so EN_us gives en and sr@latin gives sr. A language outside withTexts, the C or POSIX
// locale, no locale at all, or a path such as ../en gives "", the program's own texts.
INSTANTIATE_TEST_SUITE_P(Locale, LocaleVariables,
                         testing::Values(LocaleCase{nullptr, nullptr, "en_GB.UTF-8", nullptr, "en"},
                                         LocaleCase{nullptr, nullptr, "de", nullptr, "de"},
                                         LocaleCase{nullptr, nullptr, "EN_us", nullptr, "en"},
                                         LocaleCase{nullptr, nullptr, "sr@latin", nullptr, "sr"},
                                         LocaleCase{nullptr, nullptr, "it_IT", nullptr, ""},
                                         LocaleCase{"en_US.UTF-8", "de_DE", "fr_FR", nullptr, "en"},
                                         LocaleCase{nullptr, "de_DE.UTF-8", "en_US", nullptr, "de"},
                                         LocaleCase{"", "", "en_US", nullptr, "en"},
                                         LocaleCase{"fr_FR.UTF-8", nullptr, "en_US", nullptr, ""},
                                         LocaleCase{"C", nullptr, "en_US", nullptr, ""},
                                         LocaleCase{"C.UTF-8", nullptr, nullptr, nullptr, ""},
                                         LocaleCase{"POSIX", nullptr, nullptr, nullptr, ""},
                                         LocaleCase{nullptr, nullptr, nullptr, nullptr, ""},
                                         LocaleCase{nullptr, nullptr, "../en", nullptr, ""}));

// LANGUAGE is a colon-separated list read in order. Empty entries are skipped and case is ignored,
// so ::EN gives en, and an empty list is ignored altogether. Entries without texts, such as ../de,
// are passed over. A French entry, fr or fr_CA, ends the search with "" before any later entry is
// read. The list counts only when the locale chosen from LC_ALL, LC_MESSAGES and LANG is not C:
// en_US.UTF-8 in LC_ALL over C in LANG lets de through, while C in LC_MESSAGES with LC_ALL unset
// does not.
INSTANTIATE_TEST_SUITE_P(
    UsersList, LocaleVariables,
    testing::Values(LocaleCase{nullptr, nullptr, "fr_FR.UTF-8", "en", "en"},
                    LocaleCase{nullptr, nullptr, "en_US.UTF-8", "fr", ""},
                    LocaleCase{nullptr, nullptr, "en_US.UTF-8", "", "en"},
                    LocaleCase{nullptr, nullptr, "fr_FR.UTF-8", "::EN", "en"},
                    // Languages without texts give way to the next one, then to the locale's.
                    LocaleCase{nullptr, nullptr, "de_DE.UTF-8", "xx:it:en", "en"},
                    LocaleCase{nullptr, nullptr, "de_DE.UTF-8", "xx:it", "de"},
                    LocaleCase{nullptr, nullptr, "it_IT.UTF-8", "xx:ja", ""},
                    LocaleCase{nullptr, nullptr, "en_US.UTF-8", "../de:pt", "pt"},
                    // A country's variant counts as its language.
                    LocaleCase{nullptr, nullptr, "en_US.UTF-8", "pt_BR:pt", "pt"},
                    LocaleCase{nullptr, nullptr, "fr_FR.UTF-8", "en_GB", "en"},
                    LocaleCase{nullptr, nullptr, "de_DE.UTF-8", "fr_CA:en", ""},
                    // The C locale keeps the program's own texts whatever the list says.
                    LocaleCase{nullptr, nullptr, "C.UTF-8", "en", ""},
                    LocaleCase{nullptr, nullptr, "POSIX", "en", ""},
                    LocaleCase{nullptr, nullptr, nullptr, "en", ""},
                    LocaleCase{"C", nullptr, "en_US.UTF-8", "de", ""},
                    LocaleCase{nullptr, "C", "en_US.UTF-8", "de", ""},
                    LocaleCase{"en_US.UTF-8", nullptr, "C", "de", "de"},
                    LocaleCase{"de_DE.UTF-8", "C", "C", "fr:en", ""}));

// Only files ending exactly in .txt with a non-empty stem count, so de.txt.orig and .txt are left
// out. A missing folder gives an empty set.
TEST_F(CatalogueFolder, ListsTheLanguagesWithACatalogue) {
    std::ofstream(folder / "de.txt.orig") << "Langues.LMCouper=Ausschneiden\n";
    EXPECT_EQ(Catalogue::languagesIn(folder), std::set<std::string>{"en"});
    EXPECT_TRUE(Catalogue::languagesIn(folder / "missing").empty());
}

TEST(GetLocalizedString, GivesTheDefaultOutsideABundle) {
    // The test program lies in no bundle, so no catalogue is found whatever the locale.
    EXPECT_EQ(GetLocalizedString("Langues.LMCouper", "Couper", ""), "Couper");
    // The default comes back unchanged, its blanks and carriage return included.
    EXPECT_EQ(GetLocalizedString("Langues.LLabelvide", " Vide\r ", ""), " Vide\r ");
}

struct AskedLanguage {
    const char* locale;
    const char* language;
    const char* cut;
};

class BundleCopy : public testing::TestWithParam<AskedLanguage> {};

// The running language, which Qt's own texts follow too, puts the user's list of languages before the locale.
TEST_P(BundleCopy, SpeaksTheFirstLanguageOfTheUsersList) {
    const auto& c = GetParam();
    // Outside the bundle, the test runs itself again inside an English bundle copy under the given
    // locale variables and passes only if that run passes. The checks below run only in that copy.
    if (!english_bundle::Inside()) {
        // Three parent_path steps go from tests/framework/Localization_test.cpp up to the source
        // root.
        const auto sourceRoot = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
        EXPECT_TRUE(english_bundle::RunCurrentTest(sourceRoot, c.locale));
        return;
    }
    // LANGUAGE=en under a French LANG runs in English. LANGUAGE=fr under an English LANG runs in
    // French, the defaults, so Couper stays.
    EXPECT_EQ(RunningLanguage(), c.language);
    EXPECT_EQ(GetLocalizedString("Langues.LMCouper", "Couper", ""), c.cut);
}

INSTANTIATE_TEST_SUITE_P(Locales, BundleCopy,
                         testing::Values(AskedLanguage{"LANG=fr_FR.UTF-8 LANGUAGE=en", "en", "Cut"},
                                         AskedLanguage{"LANG=en_US.UTF-8 LANGUAGE=fr", "fr", "Couper"}));

// The shipped English catalogue: a misspelt or missing name silently shows the French default.
class EnglishCatalogue : public testing::Test {
  protected:
    const std::filesystem::path sourceRoot =
        std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
    // The catalogue is read from resources/lang in the source tree, so these tests see the file as
    // it is kept there.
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
    // Every .cpp and .h file under src is appended to one string, which is then searched for each
    // name.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sourceRoot / "src")) {
        if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
        std::ifstream in(entry.path());
        sources.append(std::istreambuf_iterator<char>(in), {});
    }
    // A missing or empty catalogue would let the loop below pass without checking anything, so at
    // least one name is required first.
    ASSERT_GT(english.size(), 0u);
    for (const auto& name : english.names()) {
        // The part after the first dot is searched for with a closing quote after it, so
        // Langues.LMCouper needs LMCouper" somewhere in the sources. The prefix before the dot is
        // not checked.
        const std::string constant = name.substr(name.find('.') + 1);
        EXPECT_NE(sources.find(constant + '"'), std::string::npos) << name << " is read nowhere";
    }
}

// lookup with an empty default gives "" for a missing name, so each check below also fails when
// the name is absent.
TEST_F(EnglishCatalogue, KeepsTheBlanksAndLineBreaksThatMatter) {
    // Texts that other texts are joined to, or that keep the French line structure.
    EXPECT_TRUE(english.lookup("Langues.LMSGremplacercecontenu", "").ends_with(' '));
    EXPECT_TRUE(english.lookup("Langues.LLabelaccueil", "").starts_with("     "));
    // After a line break the text is indented by five blanks again, just as at its start.
    EXPECT_NE(english.lookup("Langues.LLabelaccueil", "").find("\r     "), std::string::npos);
    for (const char* name :
         {"Langues.LHRectangleCouleurenCours", "Langues.LHCanvasMiniA", "Langues.LHCanvasMiniAE"})
        EXPECT_TRUE(english.lookup(name, "").ends_with('\r')) << name;
}

} // namespace
