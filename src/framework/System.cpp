/*
 * Thin free functions over the one installed Platform, so the program's code reaches the system
 * without holding a Platform itself. platform() throws logic_error until installPlatform has set
 * one, so every function here needs that call first. The colour picker, and an alert the user
 * asked for, hold an EventLoop::Modal across the platform call.
 */
#include "System.h"

#include "EventLoop.h"

#include <optional>

namespace {
// Not owned: installPlatform only stores the pointer, so the platform must outlive every call, and
// installing null makes platform() throw again.
Platform* installed = nullptr;
}

Platform& platform() {
    if (installed == nullptr) throw std::logic_error("no platform installed");
    return *installed;
}

void installPlatform(Platform* p) { installed = p; }

void Beep() { platform().beep(); }
void ShowURL(const std::string& url, OpeningFailed failed) {
    platform().showURL(url, std::move(failed));
}
void OpenDocument(const std::string& path, OpeningFailed failed) {
    platform().openDocument(path, std::move(failed));
}

// Only the user's own question holds the loop: nothing waits for the answer to an alert that came unasked.
void MsgBox(const std::string& text, AlertCause cause) {
    std::optional<EventLoop::Modal> question;
    if (cause == AlertCause::UserAct) question.emplace();
    platform().showAlert(text, cause);
}

bool SelectColor(Color& color, const std::string& prompt) {
    // Held until the picker returns. On cancel `color` is left untouched.
    EventLoop::Modal modal;
    auto chosen = platform().selectColor(prompt, color);
    if (!chosen) return false;
    color = *chosen;
    return true;
}

void SetClipboardText(const std::string& text) { platform().setClipboardText(text); }
void RunScript(int id, const std::vector<ScriptParameter>& parameters) { platform().runScript(id, parameters); }

bool AsyncShiftKey() { return platform().keys().shift; }
bool AsyncOptionKey() { return platform().keys().option; }
bool AsyncCommandKey() { return platform().keys().command; }
bool MouseButtonDown() { return platform().mouseButtonDown(); }
// X and Y are read by two separate calls, so they may come from two moments.
int SystemMouseX() { return platform().pointerOnScreen().x; }
int SystemMouseY() { return platform().pointerOnScreen().y; }
