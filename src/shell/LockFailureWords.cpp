/*
 * Turns a lock failure into the program's own words by handing LockFailureText six messages, one
 * for each cause, in a fixed order.
 */
#include "shell/LockFailureWords.h"

#include "framework/LockFailureText.h"
#include "shell/Langues.h"

std::string LockFailureWords(const LockFailure& failure) {
    return LockFailureText(failure, {Langues::LMSGDossierIllisible(), Langues::LMSGVerrouInstable(),
                                     Langues::LMSGEnPlaceFichierAutre(), Langues::LMSGEnPlaceLien(),
                                     Langues::LMSGEnPlaceDossier(), Langues::LMSGEnPlaceFichierSpecial()});
}
