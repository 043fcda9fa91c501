#include "shell/Opening.h"

#include "framework/System.h"
#include "shell/Langues.h"
#include "shell/ScriptBridges.h"

namespace {
OpeningFailed sayCannotOpen(const std::string& target) {
    return [target](OpeningFailure failure) {
        const std::string words = failure == OpeningFailure::NoApplication
                                      ? Langues::LMSGOuvertureImpossible()
                                      : Langues::LMSGOuvertureEchouee();
        // The answer comes once the opener has tried, when another application may have the front again.
        ActiverApp({std::string("quillobanks")});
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
