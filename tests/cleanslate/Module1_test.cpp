/*
 * Loads the English catalogue from the source tree's resources/lang and checks that each key the
 * module uses, prefixed with "Module1.", is present, naming every missing key separately. The test
 * is skipped rather than failed when QB_SOURCE_DIR is unset, since the catalogue path is built
 * from it.
 */
#include <gtest/gtest.h>

#include "framework/Localization.h"

#include <cstdlib>
#include <filesystem>

namespace {

TEST(Module1, EveryTextHasAnEnglishTranslation) {
    const char* source = std::getenv("QB_SOURCE_DIR");
    if (source == nullptr) GTEST_SKIP() << "QB_SOURCE_DIR is not set";
    const Catalogue english = Catalogue::load(std::filesystem::path(source) / "resources/lang", "en");
    for (const char* name :
         {"LTITRESuppression", "LBOUTONSupprimer", "LBOUTONAnnuler", "LLABELLedossierpreferences",
          "LLABELFchierTrouve", "LLABELFchiersTrouves", "LLABELSouhaitezce", "LLABELSouhaitezces",
          "LLABELTermine", "LLABELNonSupprimes", "LLABELAutresFichiers", "LLABELQuillobanksOuvert",
          "LMSGSansDISPLAY", "LMSGEcranXFerme",
          "LMSGVerrouIndisponible", "LMSGDossierIllisible", "LMSGVerrouInstable", "LMSGEnPlaceFichierAutre",
          "LMSGEnPlaceLien", "LMSGEnPlaceDossier", "LMSGEnPlaceFichierSpecial"})
        EXPECT_TRUE(english.holds(std::string("Module1.") + name)) << name;
}

} // namespace
