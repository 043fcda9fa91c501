#pragma once
#include <string>

// The cleaner's texts, looked up as "Module1.<name>" with the French text as default.
namespace cleanslate::Module1 {

std::string LTITRESuppression();
std::string LBOUTONSupprimer();
std::string LBOUTONAnnuler();
std::string LLABELLedossierpreferences();
std::string LLABELFchierTrouve();
std::string LLABELFchiersTrouves();
std::string LLABELSouhaitezce();
std::string LLABELSouhaitezces();
std::string LLABELTermine();
// Heads the list of items that are still there after the deletion.
std::string LLABELNonSupprimes();
// Follows the number of found items that the list leaves unnamed.
std::string LLABELAutresFichiers();
// Replaces the list when Quillobanks runs on the store: nothing was deleted.
std::string LLABELQuillobanksOuvert();
// No X display to run on, told on stderr: DISPLAY is not set; or followed by the name of a display that cannot
// be opened.
std::string LMSGSansDISPLAY();
std::string LMSGEcranXFerme();

} // namespace cleanslate::Module1
