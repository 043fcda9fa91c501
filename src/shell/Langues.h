#pragma once
#include <string>

// The main program's language-dependent texts. Each call looks the text up again under
// "Langues.<name>", falling back to the French default.
namespace Langues {
// Labels
std::string LLabelvide();
std::string LLabelNom();
std::string LLabelContenu();
std::string LLABVersion();
std::string LLABGratuiciel();
std::string LLabelNeplus();
std::string LLabelaccueil();
// Window title and sample plates
std::string LTitreEditionduplateau();
std::string LEXMonadresse();
std::string LEXMonno();
// Menu texts
std::string LMAide();
std::string LMAideA();
std::string LMColler();
std::string LMCopier();
std::string LMToutSelectionner();
std::string LMCouper();
std::string LMApropos();
// Dialog texts
std::string LMSGVoulezvous();
std::string LMSGToussesContenus();
std::string LMSGCeplateau();
std::string LMSGRemplacer();
std::string LMSGremplacercecontenu();
// End of the replace question, after the quoted name: French puts a blank before the question mark.
std::string LMSGPointInterrogation();
std::string LMSGAnnuler();
std::string LMSGCetteCouleur();
std::string LMSGModifier();
std::string LMSGVider();
std::string LMSGSurModifierPlateau();
std::string LMSGSurModifierCouleur();
std::string LMSGViderCouleur();
std::string LMSGSurModifierOrdre();
std::string LMSGSurViderPlateau();
std::string LMSGUtiliser();
std::string LMSGNepasUtiliser();
std::string LMSGVersion1();
std::string LMSGUtiliserVersion1();
std::string LMSGNepasmodifier();
std::string LMSGFichierEndommage();
std::string LMSGFichierEndommageGarde();
std::string LMSGFichierIllisible();
std::string LMSGVersion1Illisible();
std::string LMSGEnregistrementImpossible();
std::string LMSGEnregistrementImpossibleSansFichier();
std::string LMSGElementIllisibleEnPlace();
std::string LMSGTexteCoupe();
std::string LMSGPlusDePlace();
std::string LMSGOuvertureImpossible();
// A copy holds the store: it answered from another display, it does not answer, or it left no address.
std::string LMSGDejaOuvert();
std::string LMSGDejaOuvertMuet();
std::string LMSGDejaOuvertInjoignable();
// The store cannot be locked: followed by the folder of the lock and why (LockFailureWords).
std::string LMSGSeulIncertain();
std::string LMSGDossierIllisible();
std::string LMSGVerrouInstable();
std::string LMSGEnPlaceFichierAutre();
std::string LMSGEnPlaceLien();
std::string LMSGEnPlaceDossier();
std::string LMSGEnPlaceFichierSpecial();
// A save skipped because another copy took the store.
std::string LMSGPreferencesReprises();
// A save held back because the lock, deleted, cannot be made again: followed by why and where.
std::string LMSGVerrouPerdu();
std::string LMSGVerrouInverifiable();
std::string LMSGVerrouPerduFermeture();
std::string LMSGVerrouInverifiableFermeture();
std::string LMSGOuvertureEchouee();
// No X display to run on, told on stderr: DISPLAY is not set; or followed by the name of a display that cannot
// be opened.
std::string LMSGSansDISPLAY();
std::string LMSGEcranXFerme();
// Help tags
std::string LHcanvasCadenas();
std::string LHLabelAide();
std::string LHCanvas();
std::string LHEditionNom();
std::string LHEditionContenu();
std::string LHEditionCanvasCouleur();
std::string LHEditionRectangleCouleurB();
std::string LHRectangleT();
std::string LHRectangleC();
std::string LHRectangleCouleurenCours();
std::string LHCanvasMiniA();
std::string LHCanvasMiniAE();
// Help file and web site
std::string LAideaQuillobankshtml();
std::string LFlefichieraideestintrouvable();
std::string LSITE();
} // namespace Langues
