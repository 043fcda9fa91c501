/*
 * Checks the text constants of Langues, using a table that pairs each reader with the key its text
 * is stored under in a catalogue. Outside a bundle, the French defaults must equal exact texts,
 * blanks and carriage returns included, and hold no line feed or combining accent. No French or
 * English text may mention a dock. A copy of the test program laid out as a bundle must answer
 * each constant with the English catalogue's text. sourceRoot, three levels above this file,
 * locates the catalogues under resources/lang.
 */
#include "framework/Localization.h"
#include "shell/Langues.h"
#include "shell/MakerAddresses.h"
#include "support/EnglishBundle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A catalogue key with the function that reads its text. read is called each time, so its result
// depends on whether a catalogue was found at that moment.
struct Constant {
    const char* name;
    std::string (*read)();
};

// Every constant under the name its text is stored by in a catalogue.
const Constant constants[] = {
    {"LLabelvide", Langues::LLabelvide},
    {"LLabelNom", Langues::LLabelNom},
    {"LLabelContenu", Langues::LLabelContenu},
    {"LLABVersion", Langues::LLABVersion},
    {"LLABGratuiciel", Langues::LLABGratuiciel},
    {"LLabelNeplus", Langues::LLabelNeplus},
    {"LLabelaccueil", Langues::LLabelaccueil},
    {"LTitreEditionduplateau", Langues::LTitreEditionduplateau},
    {"LEXMonadresse", Langues::LEXMonadresse},
    {"LEXMonno", Langues::LEXMonno},
    {"LMAide", Langues::LMAide},
    {"LMAideA", Langues::LMAideA},
    {"LMColler", Langues::LMColler},
    {"LMCopier", Langues::LMCopier},
    {"LMToutSelectionner", Langues::LMToutSelectionner},
    {"LMCouper", Langues::LMCouper},
    {"LMApropos", Langues::LMApropos},
    {"LMSGVoulezvous", Langues::LMSGVoulezvous},
    {"LMSGToussesContenus", Langues::LMSGToussesContenus},
    {"LMSGCeplateau", Langues::LMSGCeplateau},
    {"LMSGRemplacer", Langues::LMSGRemplacer},
    {"LMSGremplacercecontenu", Langues::LMSGremplacercecontenu},
    {"LMSGPointInterrogation", Langues::LMSGPointInterrogation},
    {"LMSGAnnuler", Langues::LMSGAnnuler},
    {"LMSGCetteCouleur", Langues::LMSGCetteCouleur},
    {"LMSGModifier", Langues::LMSGModifier},
    {"LMSGVider", Langues::LMSGVider},
    {"LMSGSurModifierPlateau", Langues::LMSGSurModifierPlateau},
    {"LMSGSurModifierCouleur", Langues::LMSGSurModifierCouleur},
    {"LMSGViderCouleur", Langues::LMSGViderCouleur},
    {"LMSGSurModifierOrdre", Langues::LMSGSurModifierOrdre},
    {"LMSGSurViderPlateau", Langues::LMSGSurViderPlateau},
    {"LMSGUtiliser", Langues::LMSGUtiliser},
    {"LMSGNepasUtiliser", Langues::LMSGNepasUtiliser},
    {"LMSGVersion1", Langues::LMSGVersion1},
    {"LMSGUtiliserVersion1", Langues::LMSGUtiliserVersion1},
    {"LMSGNepasmodifier", Langues::LMSGNepasmodifier},
    {"LHcanvasCadenas", Langues::LHcanvasCadenas},
    {"LHLabelAide", Langues::LHLabelAide},
    {"LHCanvas", Langues::LHCanvas},
    {"LHEditionNom", Langues::LHEditionNom},
    {"LHEditionContenu", Langues::LHEditionContenu},
    {"LHEditionCanvasCouleur", Langues::LHEditionCanvasCouleur},
    {"LHEditionRectangleCouleurB", Langues::LHEditionRectangleCouleurB},
    {"LHRectangleT", Langues::LHRectangleT},
    {"LHRectangleC", Langues::LHRectangleC},
    {"LHRectangleCouleurenCours", Langues::LHRectangleCouleurenCours},
    {"LHCanvasMiniA", Langues::LHCanvasMiniA},
    {"LHCanvasMiniAE", Langues::LHCanvasMiniAE},
    {"LAideaQuillobankshtml", Langues::LAideaQuillobankshtml},
    {"LFlefichieraideestintrouvable", Langues::LFlefichieraideestintrouvable},
    {"LMSGOuvertureImpossible", Langues::LMSGOuvertureImpossible},
    {"LMSGDejaOuvert", Langues::LMSGDejaOuvert},
    {"LMSGDejaOuvertMuet", Langues::LMSGDejaOuvertMuet},
    {"LMSGDejaOuvertInjoignable", Langues::LMSGDejaOuvertInjoignable},
    {"LMSGSeulIncertain", Langues::LMSGSeulIncertain},
    {"LMSGDossierIllisible", Langues::LMSGDossierIllisible},
    {"LMSGVerrouInstable", Langues::LMSGVerrouInstable},
    {"LMSGEnPlaceFichierAutre", Langues::LMSGEnPlaceFichierAutre},
    {"LMSGEnPlaceLien", Langues::LMSGEnPlaceLien},
    {"LMSGEnPlaceDossier", Langues::LMSGEnPlaceDossier},
    {"LMSGEnPlaceFichierSpecial", Langues::LMSGEnPlaceFichierSpecial},
    {"LMSGPreferencesReprises", Langues::LMSGPreferencesReprises},
    {"LMSGVerrouPerdu", Langues::LMSGVerrouPerdu},
    {"LMSGVerrouInverifiable", Langues::LMSGVerrouInverifiable},
    {"LMSGVerrouPerduFermeture", Langues::LMSGVerrouPerduFermeture},
    {"LMSGVerrouInverifiableFermeture", Langues::LMSGVerrouInverifiableFermeture},
    {"LMSGOuvertureEchouee", Langues::LMSGOuvertureEchouee},
    {"LMSGSansDISPLAY", Langues::LMSGSansDISPLAY},
    {"LMSGEcranXFerme", Langues::LMSGEcranXFerme},
    {"LSITE", Langues::LSITE},
};

// Climbs from tests/shell to tests to the source root. If __FILE__ is a relative path, so is the
// result.
const fs::path sourceRoot = fs::path(__FILE__).parent_path().parent_path().parent_path();

// One expected French text for one reader. PrintTo prints the text quoted, so a failing case is
// named by its text.
struct French {
    std::string (*read)();
    const char* text;
};
void PrintTo(const French& c, std::ostream* os) {
    *os << testing::PrintToString(c.text);
}

class FrenchDefault : public testing::TestWithParam<French> {};

// Outside a bundle no catalogue is found, so every constant gives its French text.
TEST_P(FrenchDefault, IsGivenExactly) {
    // Compared as std::string byte for byte, so every trailing blank and carriage return must
    // match.
    EXPECT_EQ(GetParam().read(), GetParam().text);
}

// The texts whose blanks, line breaks and slips are easiest to lose.
INSTANTIATE_TEST_SUITE_P(
    TrickyTexts, FrenchDefault,
    testing::Values(French{Langues::LLabelaccueil, "     Pour coller le contenu d'un plateau, cliquer à  "
                                                   "l'endroit où vous souhaitez le coller, puis "
                                                   "sur le plateau.\r     Pour placer un texte dans un "
                                                   "plateau,  faire un grisser-déposer ou cliquer "
                                                   "sur le carré bicolore à droite."},
                    French{Langues::LMSGVoulezvous, "Tous ses contenus seront perdus. "},
                    French{Langues::LMSGToussesContenus, "Tous ses contenus seront perdus. "},
                    French{Langues::LMSGremplacercecontenu, "Remplacer ce contenu par "},
                    French{Langues::LMSGCeplateau, "Ce plateau contient actuellement"},
                    French{Langues::LHRectangleT,
                           "Ou attendre (sans cliquer) que le curseur prenne la forme d'une main, puis "
                           "déplacer ou vider ce plateau. "},
                    French{Langues::LMSGViderCouleur,
                           "Êtes-vous sûr de vouloir vider cette couleur ?Tous ses contenus seront perdus. "},
                    French{Langues::LHRectangleC,
                           "Aller à cette couleur.\r\rOu attendre (sans cliquer) que le curseur prenne "
                           "la forme d'une main, puis déplacer la couleur."},
                    French{Langues::LHRectangleCouleurenCours,
                           "Modifier la couleur en cours.\r\rOu attendre (sans cliquer) que le curseur "
                           "prenne la forme d'une "
                           "main, puis déplacer ou vider cette couleur.Modifier la couleur en cours.\r"},
                    French{Langues::LHCanvasMiniA,
                           "Masquer la fenêtre de Quillobanks.\r\r(Pour l'afficher de nouveau, cliquer "
                           "sur l'icône de Quillobanks dans la zone de notification ou relancer "
                           "Quillobanks.)\r"},
                    French{Langues::LHCanvasMiniAE,
                           "Masquer les fenêtres de Quillobanks.\r\r(Pour les afficher de nouveau, "
                           "cliquer sur l'icône de Quillobanks dans la zone de notification ou "
                           "relancer Quillobanks.)\r"},
                    French{Langues::LHcanvasCadenas, "Verrouiller/Déveoruiller la couleur en cours."},
                    French{Langues::LMSGVersion1,
                           "Des contenus ont déjà été stockée dans une précédente version de Quillobanks."},
                    French{Langues::LMSGUtiliserVersion1, "Souhaitez vous utiliser a nouveau ces tontenus ?"},
                    French{Langues::LMToutSelectionner, "Tout Sélectionner"},
                    French{Langues::LEXMonno, "Edition du plateau"}, French{Langues::LLABGratuiciel, ""},
                    French{Langues::LSITE, "https://example.org/quillobanks"}));

// Walks every constant, and each one containing a line feed or a combining accent fails under its
// own name.
TEST(FrenchDefaults, UsePrecomposedAccentsAndNoLineFeeds) {
    for (const auto& c : constants) {
        const std::string text = c.read();
        EXPECT_EQ(text.find('\n'), std::string::npos) << c.name;
        // A combining acute or grave accent (U+0301, U+0300) instead of a precomposed letter.
        EXPECT_EQ(text.find("\xCC\x81"), std::string::npos) << c.name;
        EXPECT_EQ(text.find("\xCC\x80"), std::string::npos) << c.name;
    }
}

// Takes its argument by value so the copy can be lower-cased in place. Each byte passes through
// unsigned char, because std::tolower on a negative char, as in UTF-8 accented letters, is
// undefined.
bool sendsToADock(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    // Matches dock in any case, including inside a longer word.
    return text.find("dock") != std::string::npos;
}

// An X11 desktop has no dock: no text of either program, French or English, sends the user to one.
TEST(Texts, NoneSendsTheUserToADock) {
    for (const auto& c : constants)
        EXPECT_FALSE(sendsToADock(c.read())) << c.name;
    // The English catalogue is loaded from the source tree. It must hold at least one name, so an
    // empty or failed load cannot pass the loop below unnoticed.
    const auto english = Catalogue::load(sourceRoot / "resources" / "lang", "en");
    ASSERT_GT(english.size(), 0u);
    for (const auto& name : english.names())
        EXPECT_FALSE(sendsToADock(english.lookup(name, ""))) << name;
}

// A copy of this test program laid out as a bundle finds the English catalogue, as the program does.
TEST(EnglishBundle, EveryConstantAnswersWithItsEnglishText) {
    const fs::path catalogue = sourceRoot / "resources" / "lang" / "en.txt";
    // Outside a bundle, the test is skipped when the source tree has no English catalogue.
    // Otherwise it runs itself again inside a bundle built from the source root, and passes only
    // if that run does. The checks below run only inside.
    if (!english_bundle::Inside()) {
        if (!fs::exists(catalogue)) GTEST_SKIP() << "no English catalogue";
        EXPECT_TRUE(english_bundle::RunCurrentTest(sourceRoot));
        return;
    }
    const auto english = Catalogue::load(catalogue.parent_path(), "en");
    for (const auto& c : constants) {
        // Keys are looked up as Langues. followed by the constant's name, the form the catalogue
        // stores them in.
        const std::string qualified = std::string("Langues.") + c.name;
        // Only LSITE may lack an English text; any other missing key fails, naming its qualified
        // key.
        if (english.holds(qualified))
            EXPECT_EQ(c.read(), english.lookup(qualified, "")) << qualified;
        else
            EXPECT_STREQ(c.name, "LSITE") << "no English text for " << qualified;
    }
}

} // namespace
