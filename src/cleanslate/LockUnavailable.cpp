/*
 * Builds the text of the alert shown when the store's lock cannot be taken: the heading, two
 * carriage returns, the lock's folder and then the reason that LockFailureText picks from the
 * cleaner's six texts.
 */
#include "cleanslate/LockUnavailable.h"

#include "cleanslate/Module1.h"
#include "framework/LockFailureText.h"

namespace cleanslate {

std::string LockUnavailableText(const LockFailure& failure) {
    const std::string why =
        LockFailureText(failure, {Module1::LMSGDossierIllisible(), Module1::LMSGVerrouInstable(),
                                  Module1::LMSGEnPlaceFichierAutre(), Module1::LMSGEnPlaceLien(),
                                  Module1::LMSGEnPlaceDossier(), Module1::LMSGEnPlaceFichierSpecial()});
    return Module1::LMSGVerrouIndisponible() + "\r\r" + failure.folder.string() + "\r" + why;
}

} // namespace cleanslate
