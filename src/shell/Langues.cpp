/*
 * Gives every language-dependent text of the main program one function, which looks it up with
 * GetLocalizedString under a key made of "Langues." and the function's own name, passing the
 * French default as the second argument. The functions keep no state of their own and return a new
 * string by value, so a caller may change its copy freely. Callers build longer messages from
 * several of these texts: a text that ends in a blank or a colon is followed by another piece or a
 * name, and "\r" marks a line break, "\r\r" a blank line.
 */
#include "shell/Langues.h"

#include "framework/Localization.h"
#include "shell/MakerAddresses.h"

namespace Langues {

// Translations are found by key, so the key must stay equal to "Langues." plus the function name.
// Renaming a function without changing its key keeps the existing translations; changing the key
// drops them.
std::string LLabelvide() {
    return GetLocalizedString("Langues.LLabelvide", "Vide", "");
}
std::string LLabelNom() {
    return GetLocalizedString("Langues.LLabelNom", "Nom", "");
}
std::string LLabelContenu() {
    return GetLocalizedString("Langues.LLabelContenu", "Contenu", "");
}
// Shown under the name in the About window as a single line, 220 wide and 17 high at size 12, so a
// translation must fit on one line.
std::string LLABVersion() {
    return GetLocalizedString("Langues.LLABVersion", "Version 2.0", "");
}
// Fills the wrapping 220 by 52 label at top 150 in the About window, between the version and the
// mail link at 189, so its text must fit that box.
std::string LLABGratuiciel() {
    return GetLocalizedString("Langues.LLABGratuiciel", "", "");
}
// Sits beside the "do not show again" box of the Welcome window in a wrapping label only 56 by 27
// at size 9, so a translation has to stay very short.
std::string LLabelNeplus() {
    return GetLocalizedString("Langues.LLabelNeplus", "Ne plus afficher.", "");
}
// The two paragraphs are split by a single "\r", and each opens with five blanks that serve as an
// indent.
std::string LLabelaccueil() {
    return GetLocalizedString("Langues.LLabelaccueil",
                              "     Pour coller le contenu d'un plateau, cliquer à  l'endroit où vous "
                              "souhaitez le coller, puis sur le plateau.\r     Pour placer un texte dans un "
                              "plateau,  faire un grisser-déposer ou cliquer sur le carré bicolore à droite.",
                              "");
}

std::string LTitreEditionduplateau() {
    return GetLocalizedString("Langues.LTitreEditionduplateau", "Edition du plateau", "");
}
std::string LEXMonadresse() {
    return GetLocalizedString("Langues.LEXMonadresse", "Edition du plateau", "");
}
std::string LEXMonno() {
    return GetLocalizedString("Langues.LEXMonno", "Edition du plateau", "");
}

// Menu titles and items: the help menu and its item, the edit commands, and the About item.
std::string LMAide() {
    return GetLocalizedString("Langues.LMAide", "Aide", "");
}
std::string LMAideA() {
    return GetLocalizedString("Langues.LMAideA", "Aide à Quillobanks", "");
}
std::string LMColler() {
    return GetLocalizedString("Langues.LMColler", "Coller", "");
}
std::string LMCopier() {
    return GetLocalizedString("Langues.LMCopier", "Copier", "");
}
std::string LMToutSelectionner() {
    return GetLocalizedString("Langues.LMToutSelectionner", "Tout Sélectionner", "");
}
std::string LMCouper() {
    return GetLocalizedString("Langues.LMCouper", "Couper", "");
}
std::string LMApropos() {
    return GetLocalizedString("Langues.LMApropos", "A propos de Quillobanks", "");
}

// The two keys share one default but are looked up separately, so a translation can give them
// different words.
std::string LMSGVoulezvous() {
    return GetLocalizedString("Langues.LMSGVoulezvous", "Tous ses contenus seront perdus. ", "");
}
std::string LMSGToussesContenus() {
    return GetLocalizedString("Langues.LMSGToussesContenus", "Tous ses contenus seront perdus. ", "");
}
std::string LMSGCeplateau() {
    return GetLocalizedString("Langues.LMSGCeplateau", "Ce plateau contient actuellement", "");
}
std::string LMSGRemplacer() {
    return GetLocalizedString("Langues.LMSGRemplacer", "Remplacer", "");
}
// The replace question is built in three pieces: this text with its trailing blank, the quoted
// name, then LMSGPointInterrogation. For a plate named X the French reads "Remplacer ce contenu
// par " + quoted X + " ?".
std::string LMSGremplacercecontenu() {
    return GetLocalizedString("Langues.LMSGremplacercecontenu", "Remplacer ce contenu par ", "");
}
std::string LMSGPointInterrogation() {
    return GetLocalizedString("Langues.LMSGPointInterrogation", " ?", "");
}
std::string LMSGAnnuler() {
    return GetLocalizedString("Langues.LMSGAnnuler", "Annuler", "");
}
std::string LMSGCetteCouleur() {
    return GetLocalizedString("Langues.LMSGCetteCouleur", "Cette couleur est actuellement verrouillée.", "");
}
std::string LMSGModifier() {
    return GetLocalizedString("Langues.LMSGModifier", "Modifier", "");
}
std::string LMSGVider() {
    return GetLocalizedString("Langues.LMSGVider", "Vider", "");
}
std::string LMSGSurModifierPlateau() {
    return GetLocalizedString("Langues.LMSGSurModifierPlateau",
                              "Êtes-vous sûr de vouloir modifier ce plateau ?", "");
}
std::string LMSGSurModifierCouleur() {
    return GetLocalizedString("Langues.LMSGSurModifierCouleur",
                              "Êtes-vous sûr de vouloir modifier cette couleur ?", "");
}
// Holds the question and the loss warning in one string, while LMSGSurViderPlateau holds only the
// question; a translation must give both sentences here.
std::string LMSGViderCouleur() {
    return GetLocalizedString(
        "Langues.LMSGViderCouleur",
        "Êtes-vous sûr de vouloir vider cette couleur ?Tous ses contenus seront perdus. ", "");
}
std::string LMSGSurModifierOrdre() {
    return GetLocalizedString("Langues.LMSGSurModifierOrdre",
                              "Êtes-vous sûr de vouloir modifier l'ordre des plateaux ?", "");
}
std::string LMSGSurViderPlateau() {
    return GetLocalizedString("Langues.LMSGSurViderPlateau", "Êtes-vous sûr de vouloir vider ce plateau ?",
                              "");
}
// Button words for the question made of LMSGVersion1 followed by LMSGUtiliserVersion1, about
// reusing contents stored by an earlier version.
std::string LMSGUtiliser() {
    return GetLocalizedString("Langues.LMSGUtiliser", "Utiliser", "");
}
std::string LMSGNepasUtiliser() {
    return GetLocalizedString("Langues.LMSGNepasUtiliser", "Ne pas utiliser", "");
}
std::string LMSGVersion1() {
    return GetLocalizedString("Langues.LMSGVersion1",
                              "Des contenus ont déjà été stockée dans une précédente version de Quillobanks.",
                              "");
}
std::string LMSGUtiliserVersion1() {
    return GetLocalizedString("Langues.LMSGUtiliserVersion1",
                              "Souhaitez vous utiliser a nouveau ces tontenus ?", "");
}
std::string LMSGNepasmodifier() {
    return GetLocalizedString("Langues.LMSGNepasmodifier", "Ne pas modifier", "");
}
// Used when the damaged file could be moved aside. The "Quillobanks2prefs" prefix named in this
// text and in LMSGElementIllisibleEnPlace is literal text, so it must be changed here by hand if
// the real file name ever changes.
std::string LMSGFichierEndommage() {
    return GetLocalizedString("Langues.LMSGFichierEndommage",
                              "Le fichier des préférences de Quillobanks est endommagé. Il a été mis de côté "
                              "dans le dossier Préférences sous un nom commençant par « Quillobanks2prefs », "
                              "et Quillobanks repart avec les contenus de départ.",
                              "");
}
// The variant for a damaged file that could not be moved aside: the starting contents are then not
// saved while that file stays where it is.
std::string LMSGFichierEndommageGarde() {
    return GetLocalizedString("Langues.LMSGFichierEndommageGarde",
                              "Le fichier des préférences de Quillobanks est endommagé et n'a pas pu "
                              "être mis de côté. Quillobanks repart avec les contenus de départ, qui ne "
                              "seront pas enregistrés tant que ce fichier restera à sa place.",
                              "");
}
// Unlike a damaged file, an unreadable one is left alone and the program quits, as the text
// states.
std::string LMSGFichierIllisible() {
    return GetLocalizedString("Langues.LMSGFichierIllisible",
                              "Le fichier des préférences de Quillobanks n'a pas pu être lu. Il reste tel quel, "
                              "et Quillobanks se ferme sans rien y modifier.",
                              "");
}
std::string LMSGVersion1Illisible() {
    return GetLocalizedString("Langues.LMSGVersion1Illisible",
                              "Les contenus de la précédente version de Quillobanks n'ont pas pu être lus. "
                              "Quillobanks garde les contenus de départ, et le fichier de la précédente "
                              "version reste tel quel.",
                              "");
}
// Two save failures: this one when an earlier preferences file keeps its previous contents, the
// next one when no such file exists yet.
std::string LMSGEnregistrementImpossible() {
    return GetLocalizedString("Langues.LMSGEnregistrementImpossible",
                              "Les contenus de Quillobanks n'ont pas pu être enregistrés. Le fichier des "
                              "préférences garde ses contenus précédents.",
                              "");
}
std::string LMSGEnregistrementImpossibleSansFichier() {
    return GetLocalizedString("Langues.LMSGEnregistrementImpossibleSansFichier",
                              "Les contenus de Quillobanks n'ont pas pu être enregistrés, et il n'existe pas "
                              "encore de fichier des préférences.",
                              "");
}
std::string LMSGElementIllisibleEnPlace() {
    return GetLocalizedString(
        "Langues.LMSGElementIllisibleEnPlace",
        "Les contenus de Quillobanks n'ont pas pu être enregistrés : un élément illisible "
        "occupe la place du fichier « Quillobanks2prefs ». Il reste tel quel.",
        "");
}
// The 256 Ko per plate and 256 Mo in total are written as literal text and read from no constant,
// so they have to be kept in step by hand with the limits they describe.
std::string LMSGTexteCoupe() {
    return GetLocalizedString("Langues.LMSGTexteCoupe",
                              "Ce texte est plus long que ce qu'un plateau peut contenir (256 Ko) : seul son "
                              "début a été gardé.",
                              "");
}
std::string LMSGPlusDePlace() {
    return GetLocalizedString("Langues.LMSGPlusDePlace",
                              "Les plateaux ne peuvent pas contenir plus de 256 Mo de noms et de textes en "
                              "tout : ce qui aurait dépassé n'a pas été gardé.",
                              "");
}
// Ends with a colon: the thing that could not be opened follows it. LMSGOuvertureEchouee is the
// same kind of message, for the case where the system failed to open it.
std::string LMSGOuvertureImpossible() {
    return GetLocalizedString("Langues.LMSGOuvertureImpossible",
                              "Le système n'a trouvé aucune application pour ouvrir :", "");
}
// The three already-open messages all end by saying that this copy closes without changing
// anything.
std::string LMSGDejaOuvert() {
    return GetLocalizedString("Langues.LMSGDejaOuvert",
                              "Quillobanks est déjà ouvert avec ces préférences sur un autre écran. Cette copie "
                              "se ferme sans rien y modifier.",
                              "");
}
std::string LMSGDejaOuvertMuet() {
    return GetLocalizedString("Langues.LMSGDejaOuvertMuet",
                              "Quillobanks est déjà ouvert avec ces préférences mais ne répond pas. Cette copie "
                              "se ferme sans rien y modifier.",
                              "");
}
std::string LMSGDejaOuvertInjoignable() {
    return GetLocalizedString("Langues.LMSGDejaOuvertInjoignable",
                              "Quillobanks est déjà ouvert avec ces préférences, mais n'a pas pu indiquer où le "
                              "joindre (son disque est peut-être plein). Cette copie se ferme sans rien y "
                              "modifier.",
                              "");
}
// Opens the lock-failure message. The folder of the lock follows, then one reason from
// LMSGDossierIllisible to LMSGEnPlaceFichierSpecial; the four "EnPlace" reasons end with a colon,
// so what stands in the lock's place is added after them.
std::string LMSGSeulIncertain() {
    return GetLocalizedString("Langues.LMSGSeulIncertain",
                              "Quillobanks ne peut pas s'assurer d'être seul à utiliser ces préférences : son "
                              "verrou ne peut pas être pris dans ce dossier. Quillobanks se ferme sans rien y "
                              "modifier.",
                              "");
}
std::string LMSGDossierIllisible() {
    return GetLocalizedString("Langues.LMSGDossierIllisible",
                              "Ce dossier ne peut pas être lu : les préférences qu'il contient restent telles "
                              "qu'elles sont.",
                              "");
}
std::string LMSGVerrouInstable() {
    return GetLocalizedString("Langues.LMSGVerrouInstable",
                              "Son verrou est effacé ou remplacé aussitôt qu'il est fait.", "");
}
std::string LMSGEnPlaceFichierAutre() {
    return GetLocalizedString("Langues.LMSGEnPlaceFichierAutre",
                              "Le fichier d'un autre utilisateur est à la place de son verrou et ne peut pas en "
                              "être retiré :",
                              "");
}
std::string LMSGEnPlaceLien() {
    return GetLocalizedString("Langues.LMSGEnPlaceLien",
                              "Un lien est à la place de son verrou et ne peut pas en être retiré :", "");
}
std::string LMSGEnPlaceDossier() {
    return GetLocalizedString("Langues.LMSGEnPlaceDossier",
                              "Un dossier est à la place de son verrou et ne peut pas en être retiré :", "");
}
std::string LMSGEnPlaceFichierSpecial() {
    return GetLocalizedString("Langues.LMSGEnPlaceFichierSpecial",
                              "Un fichier spécial (tube, socket ou périphérique) est à la place de son verrou et "
                              "ne peut pas en être retiré :",
                              "");
}
// The save variants promise that a retry will follow on its own. The two "Fermeture" variants are
// for quitting, where nothing more will be tried, and say that changes since the last save are
// lost.
std::string LMSGVerrouPerdu() {
    return GetLocalizedString("Langues.LMSGVerrouPerdu",
                              "Le contenu de Quillobanks n'a pas été enregistré : son verrou, effacé, ne peut "
                              "pas être refait, et sans lui une autre copie pourrait écrire ces préférences en "
                              "même temps. Quillobanks réessaiera de lui-même.",
                              "");
}
std::string LMSGVerrouInverifiable() {
    return GetLocalizedString("Langues.LMSGVerrouInverifiable",
                              "Le contenu de Quillobanks n'a pas été enregistré : son verrou ne peut pas être "
                              "vérifié, et sans lui une autre copie pourrait écrire ces préférences en même "
                              "temps. Quillobanks réessaiera de lui-même.",
                              "");
}
std::string LMSGVerrouPerduFermeture() {
    return GetLocalizedString("Langues.LMSGVerrouPerduFermeture",
                              "Quillobanks se ferme sans enregistrer ce qui a changé depuis son dernier "
                              "enregistrement : son verrou, effacé, ne peut pas être refait, et sans lui une "
                              "autre copie pourrait écrire ces préférences en même temps.",
                              "");
}
std::string LMSGVerrouInverifiableFermeture() {
    return GetLocalizedString("Langues.LMSGVerrouInverifiableFermeture",
                              "Quillobanks se ferme sans enregistrer ce qui a changé depuis son dernier "
                              "enregistrement : son verrou ne peut pas être vérifié, et sans lui une autre "
                              "copie pourrait écrire ces préférences en même temps.",
                              "");
}
// Says this copy stops saving to the preferences so as not to overwrite what the other copy
// writes, and asks the user to carry on in that copy.
std::string LMSGPreferencesReprises() {
    return GetLocalizedString("Langues.LMSGPreferencesReprises",
                              "Une autre copie de Quillobanks utilise maintenant ces préférences : celle-ci n'y "
                              "enregistre plus rien, pour ne pas effacer ce que l'autre y écrit. Fermez cette "
                              "copie et continuez dans l'autre.",
                              "");
}
std::string LMSGOuvertureEchouee() {
    return GetLocalizedString("Langues.LMSGOuvertureEchouee", "Le système n'a pas pu ouvrir :", "");
}
// Names the DISPLAY environment variable literally, so every translation has to keep that word
// unchanged.
std::string LMSGSansDISPLAY() {
    return GetLocalizedString("Langues.LMSGSansDISPLAY",
                              "Quillobanks a besoin d'un écran X, et DISPLAY n'est pas défini.", "");
}
// Ends with a colon because the name of the display that could not be opened is added after it.
std::string LMSGEcranXFerme() {
    return GetLocalizedString("Langues.LMSGEcranXFerme",
                              "Quillobanks a besoin d'un écran X, et celui-ci ne peut pas être ouvert :", "");
}

// Help tags shown over controls. The longer ones use "\r\r" to leave a blank line between their
// sentences.
std::string LHcanvasCadenas() {
    return GetLocalizedString("Langues.LHcanvasCadenas", "Verrouiller/Déveoruiller la couleur en cours.", "");
}
std::string LHLabelAide() {
    return GetLocalizedString("Langues.LHLabelAide", "Afficher l'aide à Quillobanks.", "");
}
std::string LHCanvas() {
    return GetLocalizedString("Langues.LHCanvas", "Afficher la fenêtre d'édition de ce plateau.", "");
}
std::string LHEditionNom() {
    return GetLocalizedString("Langues.LHEditionNom", "Écrire ici le nom du plateau.", "");
}
std::string LHEditionContenu() {
    return GetLocalizedString("Langues.LHEditionContenu",
                              "Écrire ici le Contenu du plateau (Texte à coller).", "");
}
std::string LHEditionCanvasCouleur() {
    return GetLocalizedString("Langues.LHEditionCanvasCouleur", "Choisir une couleur pour ce plateau.", "");
}
std::string LHEditionRectangleCouleurB() {
    return GetLocalizedString("Langues.LHEditionRectangleCouleurB", "Revenir à la couleur standard.", "");
}
std::string LHRectangleT() {
    return GetLocalizedString("Langues.LHRectangleT",
                              "Ou attendre (sans cliquer) que le curseur prenne la forme d'une main, puis "
                              "déplacer ou vider ce plateau. ",
                              "");
}
std::string LHRectangleC() {
    return GetLocalizedString("Langues.LHRectangleC",
                              "Aller à cette couleur.\r\rOu attendre (sans cliquer) que le curseur prenne la "
                              "forme d'une main, puis déplacer la couleur.",
                              "");
}
std::string LHRectangleCouleurenCours() {
    return GetLocalizedString(
        "Langues.LHRectangleCouleurenCours",
        "Modifier la couleur en cours.\r\rOu attendre (sans cliquer) que le curseur prenne la forme d'une "
        "main, puis déplacer ou vider cette couleur.Modifier la couleur en cours.\r",
        "");
}
// The singular and plural forms of the hide tip, one for a single window and one for several; both
// say how to show the windows again.
std::string LHCanvasMiniA() {
    return GetLocalizedString("Langues.LHCanvasMiniA",
                              "Masquer la fenêtre de Quillobanks.\r\r(Pour l'afficher de nouveau, cliquer "
                              "sur l'icône de Quillobanks dans la zone de notification ou relancer "
                              "Quillobanks.)\r",
                              "");
}
std::string LHCanvasMiniAE() {
    return GetLocalizedString("Langues.LHCanvasMiniAE",
                              "Masquer les fenêtres de Quillobanks.\r\r(Pour les afficher de nouveau, "
                              "cliquer sur l'icône de Quillobanks dans la zone de notification ou "
                              "relancer Quillobanks.)\r",
                              "");
}

// The help file name is itself a localized text, so each language can point to its own help file.
// The next text is shown when that file cannot be found.
std::string LAideaQuillobankshtml() {
    return GetLocalizedString("Langues.LAideaQuillobankshtml", "AideaQuillobank.html", "");
}
std::string LFlefichieraideestintrouvable() {
    return GetLocalizedString("Langues.LFlefichieraideestintrouvable", "Le fichier d'aide est introuvable.",
                              "");
}
// The default comes from the MakerWebSite constant and not from a literal, so the About link and
// the label beside it share one address until a translation sets another.
std::string LSITE() {
    return GetLocalizedString("Langues.LSITE", MakerWebSite, "");
}

} // namespace Langues
