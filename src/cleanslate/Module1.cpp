#include "cleanslate/Module1.h"

#include "framework/Localization.h"

namespace cleanslate::Module1 {

namespace {
std::string Localized(const char* name, const char* french) {
    return GetLocalizedString(std::string("Module1.") + name, french, "");
}
} // namespace

std::string LTITRESuppression() {
    return Localized("LTITRESuppression", "Suppression des Préférences de Quillobanks");
}
std::string LBOUTONSupprimer() {
    return Localized("LBOUTONSupprimer", "Supprimer");
}
std::string LBOUTONAnnuler() {
    return Localized("LBOUTONAnnuler", "Annuler");
}
std::string LLABELLedossierpreferences() {
    return Localized("LLABELLedossierpreferences", "Suppression des Préférences de Quillobanks");
}
std::string LLABELFchierTrouve() {
    return Localized("LLABELFchierTrouve", "Fichier trouvé dans le Dossier Préférences :");
}
std::string LLABELFchiersTrouves() {
    return Localized("LLABELFchiersTrouves", "Fichiers trouvés dans le Dossier Préférences :");
}
std::string LLABELSouhaitezce() {
    return Localized("LLABELSouhaitezce", "Souhaitez-vous supprimes ce fichier ?");
}
std::string LLABELSouhaitezces() {
    return Localized("LLABELSouhaitezces", "Souhaitez-vous supprimes ces fichiers ?");
}
std::string LLABELTermine() {
    return Localized("LLABELTermine", "Terminé.");
}
std::string LLABELNonSupprimes() {
    return Localized("LLABELNonSupprimes", "Impossible de supprimer :");
}
std::string LLABELAutresFichiers() {
    return Localized("LLABELAutresFichiers", " autres fichiers");
}
std::string LLABELQuillobanksOuvert() {
    return Localized("LLABELQuillobanksOuvert", "Quillobanks est ouvert : rien n'a été supprimé.\r"
                                                "Quittez Quillobanks, puis cliquez à nouveau\r"
                                                "sur Supprimer.");
}
std::string LMSGSansDISPLAY() {
    return Localized("LMSGSansDISPLAY", "Cleanslate a besoin d'un écran X, et DISPLAY n'est pas défini.");
}
std::string LMSGEcranXFerme() {
    return Localized("LMSGEcranXFerme",
                     "Cleanslate a besoin d'un écran X, et celui-ci ne peut pas être ouvert :");
}

} // namespace cleanslate::Module1
