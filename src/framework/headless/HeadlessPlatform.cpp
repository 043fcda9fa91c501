/*
 * Implements the test platform's side effects. Each peer writes into its window's record, and
 * modal questions use up scripted answers in order. Opening a document or a URL records it and,
 * when a failure is set, reports that failure later through the event loop.
 */
#include "HeadlessPlatform.h"

#include "framework/EventLoop.h"
#include "framework/Window.h"

#include <stdexcept>

namespace {
class HeadlessPeer : public WindowPeer {
public:
    explicit HeadlessPeer(HeadlessWindowRecord& record) : record_(record) {}
    void windowChanged() override {}
    void controlChanged(Control&) override {}
    void repaint(bool eraseBackground) override {
        ++record_.repaints;
        if (eraseBackground) ++record_.erasingRepaints;
    }
    void setCursor(Cursor cursor) override { record_.cursors.push_back(cursor); }
    void focusControl(Control& control) override { record_.focus = &control; }

private:
    HeadlessWindowRecord& record_;
};
} // namespace

std::unique_ptr<WindowPeer> HeadlessPlatform::createPeer(Window& window) {
    // Assigning a fresh record resets the counters when a new window reuses the address of one
    // that is gone.
    windows_[&window] = {};
    // The peer holds a reference into the map; std::map nodes do not move when other entries are
    // inserted, so the reference stays valid while the entry exists.
    return std::make_unique<HeadlessPeer>(windows_[&window]);
}

DialogAnswer HeadlessPlatform::showMessageDialog(const DialogRequest& request) {
    // The request is recorded before the check, so a test failed by UnexpectedDialog can still see
    // what was asked.
    dialogs.push_back(request);
    if (dialogAnswers.empty()) throw UnexpectedDialog("unexpected question: " + request.message);
    auto answer = std::move(dialogAnswers.front());
    dialogAnswers.pop_front();
    // The answer is popped before it runs, so a question raised from inside the script gets the
    // next answer in the queue.
    return answer(request);
}

std::optional<Color> HeadlessPlatform::selectColor(const std::string& prompt, Color initial) {
    ColorRequest request{prompt, initial};
    colorRequests.push_back(request);
    if (colorAnswers.empty()) throw UnexpectedDialog("unexpected colour picker: " + prompt);
    auto answer = std::move(colorAnswers.front());
    colorAnswers.pop_front();
    return answer(request);
}

void HeadlessPlatform::showAlert(const std::string& text, AlertCause cause) {
    alerts.push_back(text);
    if (cause == AlertCause::Unasked) unaskedAlerts.push_back(text);
    // Runs after the alert is recorded, so the callback already finds it in `alerts`.
    if (whileAlertUp) whileAlertUp(text);
}

void HeadlessPlatform::showURL(const std::string& url, OpeningFailed failed) {
    urls.push_back(url);
    tellOpeningFailure(std::move(failed));
}

void HeadlessPlatform::openDocument(const std::string& path, OpeningFailed failed) {
    documents.push_back(path);
    tellOpeningFailure(std::move(failed));
}

void HeadlessPlatform::tellOpeningFailure(OpeningFailed failed) {
    // Nothing is posted while the system is set to open things, or when the caller gave no
    // handler.
    if (!openingFailure || !failed) return;
    // The failure is copied at post time and reaches the handler on a later loop turn, after
    // showURL or openDocument has returned.
    EventLoop::instance().post([failed = std::move(failed), failure = *openingFailure] { failed(failure); });
}
