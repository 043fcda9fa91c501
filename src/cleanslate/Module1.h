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
// Heads the alert of a lock that cannot be taken, before its folder and why: nothing was deleted.
std::string LMSGVerrouIndisponible();
// Why the lock cannot be taken, or, followed by the cause, what stands in its place (see LockFailureText).
std::string LMSGDossierIllisible();
std::string LMSGVerrouInstable();
std::string LMSGEnPlaceFichierAutre();
std::string LMSGEnPlaceLien();
std::string LMSGEnPlaceDossier();
std::string LMSGEnPlaceFichierSpecial();

} // namespace cleanslate::Module1
