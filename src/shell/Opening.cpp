#include "shell/Opening.h"

#include "framework/System.h"
#include "shell/Langues.h"

namespace {
std::function<void()> sayCannotOpen(const std::string& target) {
    return [target] { MsgBox(Langues::LMSGOuvertureImpossible() + "\r" + target); };
}
} // namespace

void OpenDocumentOrSaySo(const std::string& path) {
    OpenDocument(path, sayCannotOpen(path));
}

void ShowURLOrSaySo(const std::string& url) {
    ShowURL(url, sayCannotOpen(url));
}
