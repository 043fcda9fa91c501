#include "shell/Opening.h"

#include "framework/System.h"
#include "shell/Langues.h"

namespace {
OpeningFailed sayCannotOpen(const std::string& target) {
    return [target](OpeningFailure failure) {
        const std::string words = failure == OpeningFailure::NoApplication
                                      ? Langues::LMSGOuvertureImpossible()
                                      : Langues::LMSGOuvertureEchouee();
        MsgBox(words + "\r" + target);
    };
}
} // namespace

void OpenDocumentOrSaySo(const std::string& path) {
    OpenDocument(path, sayCannotOpen(path));
}

void ShowURLOrSaySo(const std::string& url) {
    ShowURL(url, sayCannotOpen(url));
}
