/*
 * Holds the French help-tag texts that the help-tag tests compare controls against, one constant
 * per kind of control or state. The \r characters are the line breaks as the program writes them,
 * and comparisons are exact, so trailing returns and spaces count.
 */
#pragma once

// The help tags as the user reads them (French, the program's own texts).
namespace help {
inline constexpr char tab[] = "Aller à cette couleur.\r\rOu attendre (sans cliquer) que le curseur prenne la "
                              "forme d'une main, puis déplacer la couleur.";
inline constexpr char currentTab[] =
    "Modifier la couleur en cours.\r\rOu attendre (sans cliquer) que le curseur prenne la forme d'une "
    "main, puis déplacer ou vider cette couleur.Modifier la couleur en cours.\r";
inline constexpr char padlock[] = "Verrouiller/Déveoruiller la couleur en cours.";
inline constexpr char helpLabel[] = "Afficher l'aide à Quillobanks.";
// The tests expect the two-window text when the editor window is shown or was built by CacherHT,
// and the one-window text otherwise.
inline constexpr char hideTwoWindows[] =
    "Masquer les fenêtres de Quillobanks.\r\r(Pour les afficher de nouveau, "
    "cliquer sur l'icône de Quillobanks dans la zone de notification ou relancer Quillobanks.)\r";
inline constexpr char hideOneWindow[] =
    "Masquer la fenêtre de Quillobanks.\r\r(Pour l'afficher de nouveau, cliquer "
    "sur l'icône de Quillobanks dans la zone de notification ou relancer Quillobanks.)\r";
// The trailing space belongs to the expected text, as the trailing \r does in other entries.
inline constexpr char plate[] = "Ou attendre (sans cliquer) que le curseur prenne la forme d'une main, puis "
                                "déplacer ou vider ce plateau. ";
inline constexpr char editButton[] = "Afficher la fenêtre d'édition de ce plateau.";
inline constexpr char editorText[] = "Écrire ici le Contenu du plateau (Texte à coller).";
inline constexpr char editorName[] = "Écrire ici le nom du plateau.";
inline constexpr char editorSwatch[] = "Choisir une couleur pour ce plateau.";
inline constexpr char editorStandard[] = "Revenir à la couleur standard.";
} // namespace help
