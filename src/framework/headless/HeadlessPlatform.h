#pragma once
#include "framework/Platform.h"

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

// What a headless window remembers of what it was told to show.
struct HeadlessWindowRecord {
    int repaints = 0;
    int erasingRepaints = 0;
    std::vector<Cursor> cursors;
    Control* focus = nullptr;
};

// The platform of the tests: a virtual clock that moves only when told, scripted answers to
// modal questions, and recorders for everything the program does to the outside world.
class HeadlessPlatform : public Platform {
public:
    struct ScriptRun {
        int id;
        std::vector<ScriptParameter> parameters;
    };
    struct ColorRequest {
        std::string prompt;
        Color initial;
    };
    using DialogScript = std::function<DialogAnswer(const DialogRequest&)>;
    using ColorScript = std::function<std::optional<Color>(const ColorRequest&)>;

    // Clock
    std::int64_t nowMs() override { return now; }
    void wakeAt(std::int64_t) override {}
    void runEventLoop() override {}
    void exitEventLoop() override { loopExited = true; }

    std::unique_ptr<WindowPeer> createPeer(Window& window) override;
    Rect mainScreen() override { return screen; }

    KeyState keys() override { return heldKeys; }
    bool mouseButtonDown() override { return buttonDown; }
    Point pointerOnScreen() override { return pointer; }

    DialogAnswer showMessageDialog(const DialogRequest& request) override;
    std::optional<Color> selectColor(const std::string& prompt, Color initial) override;
    void showAlert(const std::string& text, AlertCause cause) override;

    void beep() override { ++beeps; }
    void setClipboardText(const std::string& text) override { clipboard = text; }
    void runScript(int id, const std::vector<ScriptParameter>& parameters) override {
        scripts.push_back({id, parameters});
    }
    void showURL(const std::string& url, OpeningFailed failed) override;
    void openDocument(const std::string& path, OpeningFailed failed) override;
    void standardEditAction(const std::string& itemName) override { editActions.push_back(itemName); }
    void installMenuBar(MenuBar& bar) override { menuBar = &bar; }
    StoreOwnership ownStoreNow() override { return ownership ? ownership() : storeOwnership; }
    void windDown() override { woundDown = true; }

    HeadlessWindowRecord& record(const Window& window) { return windows_[&window]; }

    // State the tests set.
    std::int64_t now = 0;
    Rect screen{0, 0, 1280, 1024};
    KeyState heldKeys;
    bool buttonDown = false;
    Point pointer;
    // Why the system cannot open documents or URLs; nothing: it opens them.
    std::optional<OpeningFailure> openingFailure;
    // Answers to the next questions, first in first used; an unexpected question fails the test.
    std::deque<DialogScript> dialogAnswers;
    std::deque<ColorScript> colorAnswers;
    // What the store's lock says at each write; `ownership`, when set, answers instead, call by call.
    StoreOwnership storeOwnership;
    std::function<StoreOwnership()> ownership;
    // Runs while an alert is up, to see what is behind it.
    std::function<void(const std::string&)> whileAlertUp;

    // What the program did.
    bool loopExited = false;
    bool woundDown = false;
    int beeps = 0;
    std::optional<std::string> clipboard;
    std::vector<DialogRequest> dialogs;
    std::vector<ColorRequest> colorRequests;
    std::vector<std::string> alerts;
    // Those of `alerts` that came unasked.
    std::vector<std::string> unaskedAlerts;
    std::vector<ScriptRun> scripts;
    std::vector<std::string> urls;
    std::vector<std::string> documents;
    std::vector<std::string> editActions;
    MenuBar* menuBar = nullptr;

private:
    void tellOpeningFailure(OpeningFailed failed);

    std::map<const Window*, HeadlessWindowRecord> windows_;
};

// Thrown when the program asks a question no test prepared an answer for.
class UnexpectedDialog : public std::logic_error {
public:
    using std::logic_error::logic_error;
};
