#include "shell/Opening.h"

#include "framework/System.h"
#include "shell/Langues.h"

namespace {
OpeningFailed sayCannotOpen(const std::string& target) {
    return [target](OpeningFailure failure) {
        const std::string words = failure == OpeningFailure::NoApplication
                                      ? Langues::LMSGOuvertureImpossible()
                                      : Langues::LMSGOuvertureEchouee();
        // The answer comes once the opener has tried, when the user may be typing in another application.
        MsgBox(words + "\r" + target, AlertCause::Unasked);
    };
}
} // namespace

void OpenDocumentOrSaySo(const std::string& path) {
    OpenDocument(path, sayCannotOpen(path));
}

void ShowURLOrSaySo(const std::string& url) {
    ShowURL(url, sayCannotOpen(url));
}
