/*
 * Gives each of the cleaner's texts through one helper. The helper looks the text up under
 * "Module1." followed by the name written in the call, and passes the French text as the default.
 */
#include "cleanslate/Module1.h"

#include "framework/Localization.h"

namespace cleanslate::Module1 {

namespace {
// The key is spelled out again in each call and is not taken from the function's name, so renaming
// a function keeps its old key. The third argument is always empty here.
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
// ListingText returns this text when no item matches. FPR then turns Multiline on, so that the
// sentence can wrap over the label's two lines.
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
    // This starts with a space because ItemLines puts it straight after the count. With 15 names,
    // 9 are listed and the last line reads "6 autres fichiers".
    return Localized("LLABELAutresFichiers", " autres fichiers");
}
std::string LLABELQuillobanksOuvert() {
    // Its lines are broken with carriage returns, like the listing's, because it replaces the
    // listing in a label that breaks lines only at the text's own breaks.
    return Localized("LLABELQuillobanksOuvert", "Quillobanks est ouvert : rien n'a été supprimé.\r"
                                                "Quittez Quillobanks, puis cliquez à nouveau\r"
                                                "sur Supprimer.");
}
// main passes both of these texts to xDisplayOpens before any window exists.
std::string LMSGSansDISPLAY() {
    return Localized("LMSGSansDISPLAY", "Cleanslate a besoin d'un écran X, et DISPLAY n'est pas défini.");
}
std::string LMSGEcranXFerme() {
    return Localized("LMSGEcranXFerme",
                     "Cleanslate a besoin d'un écran X, et celui-ci ne peut pas être ouvert :");
}
// LockUnavailableText puts two carriage returns after this text, then the folder and the reason.
std::string LMSGVerrouIndisponible() {
    return Localized(
        "LMSGVerrouIndisponible",
        "Rien n'a été supprimé : le verrou de Quillobanks ne peut pas être pris dans ce dossier, et "
        "sans lui Quillobanks pourrait être ouvert et réécrire ces préférences.");
}
std::string LMSGDossierIllisible() {
    return Localized("LMSGDossierIllisible", "Ce dossier ne peut pas être lu.");
}
std::string LMSGVerrouInstable() {
    return Localized("LMSGVerrouInstable", "Le verrou est effacé ou remplacé aussitôt qu'il est fait.");
}
std::string LMSGEnPlaceFichierAutre() {
    // This text and the three that follow end with a colon, because the cause is written after
    // them.
    return Localized(
        "LMSGEnPlaceFichierAutre",
        "Le fichier d'un autre utilisateur est à la place du verrou et ne peut pas en être retiré :");
}
std::string LMSGEnPlaceLien() {
    return Localized("LMSGEnPlaceLien", "Un lien est à la place du verrou et ne peut pas en être retiré :");
}
std::string LMSGEnPlaceDossier() {
    return Localized("LMSGEnPlaceDossier",
                     "Un dossier est à la place du verrou et ne peut pas en être retiré :");
}
std::string LMSGEnPlaceFichierSpecial() {
    return Localized("LMSGEnPlaceFichierSpecial",
                     "Un fichier spécial (tube, socket ou périphérique) est à la "
                     "place du verrou et ne peut pas en être retiré :");
}

} // namespace cleanslate::Module1
