#pragma once
#include "Color.h"
#include "Cursor.h"
#include "Geometry.h"
#include "LockFailure.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

class Window;
class Control;
class MenuBar;

// Live state of the modifier keys, read at the moment of the question.
struct KeyState {
    bool shift = false;
    bool option = false;  // Ctrl or Alt
    bool command = false; // Ctrl
};

enum class DialogIcon { None, Note, Caution, Stop, Question };

// What brought an alert up: the user's own act, or something the program met on its own while the user may
// be typing elsewhere (a save in the background failed, an opener answered late). An unasked alert shows in
// front of everything but leaves the keyboard where it is until the user clicks it; nothing waits for its
// answer: showAlert returns as soon as it is up, and it stays until the user clicks its button.
enum class AlertCause { UserAct, Unasked };
enum class DialogAnswer { Action, Cancel, Alternate };

// Everything a modal message dialog shows; the platform answers which button was pressed.
struct DialogRequest {
    std::string message;
    std::string explanation;
    std::string actionCaption;
    std::string cancelCaption;
    std::string alternateCaption;
    bool cancelVisible = false;
    bool alternateVisible = false;
    DialogIcon icon = DialogIcon::None;
    DialogAnswer defaultButton = DialogAnswer::Action;
};

using ScriptParameter = std::variant<std::int32_t, std::string>;

// Why the system could not open a document or a URL: it found nothing to open it with, or what it found
// failed.
enum class OpeningFailure { NoApplication, Failed };

// Whether this process may write the store it owns, as made sure of at the moment of asking.
struct StoreOwnership {
    enum class State {
        Owned,
        // Another copy took the store while this one's lock was deleted: this one writes it no more.
        TakenByAnother,
        // The lock was deleted and cannot be made again for now: nothing makes sure that this process alone
        // would write the store. `unavailable` says why.
        LockUnavailable,
    };
    State state = State::Owned;
    LockFailure unavailable{};
};
using OpeningFailed = std::function<void(OpeningFailure)>;

// The platform's side of one window: it shows what the window model says.
class WindowPeer {
public:
    virtual ~WindowPeer() = default;
    // Visible, frame, title, limits, position or size changed in the model.
    virtual void windowChanged() = 0;
    // A control's properties changed; the peer repaints or syncs its native widget.
    virtual void controlChanged(Control& control) = 0;
    // Full repaint, background erased when asked.
    virtual void repaint(bool eraseBackground) = 0;
    virtual void setCursor(Cursor cursor) = 0;
    // Keyboard focus to a control (text field or button) of this window.
    virtual void focusControl(Control& control) = 0;
};

// Everything that differs between the real program and the tests.
class Platform {
public:
    virtual ~Platform() = default;

    // Clock and loop: milliseconds on a monotonic clock; the loop calls EventLoop::turn().
    virtual std::int64_t nowMs() = 0;
    virtual void wakeAt(std::int64_t ms) = 0;
    virtual void runEventLoop() = 0;
    virtual void exitEventLoop() = 0;

    virtual std::unique_ptr<WindowPeer> createPeer(Window& window) = 0;
    virtual Rect mainScreen() = 0;

    // Live input state, also while another application is active.
    virtual KeyState keys() = 0;
    virtual bool mouseButtonDown() = 0;
    virtual Point pointerOnScreen() = 0;

    // Modal services.
    virtual DialogAnswer showMessageDialog(const DialogRequest& request) = 0;
    virtual std::optional<Color> selectColor(const std::string& prompt, Color initial) = 0;
    virtual void showAlert(const std::string& text, AlertCause cause) = 0;

    virtual void beep() = 0;
    virtual void setClipboardText(const std::string& text) = 0;
    virtual void runScript(int id, const std::vector<ScriptParameter>& parameters) = 0;
    // Opening with the system's default application; `failed` is posted when the system cannot.
    virtual void showURL(const std::string& url, OpeningFailed failed) = 0;
    virtual void openDocument(const std::string& path, OpeningFailed failed) = 0;
    // The standard Cut, Copy, Paste, Select All on the focused text field; named as the menu items.
    virtual void standardEditAction(const std::string& itemName) = 0;
    // The application's menu bar, offered by every window; it outlives the windows.
    virtual void installMenuBar(MenuBar& menuBar) = 0;
    // Made sure of just before each write: the lock is made again where it was deleted.
    virtual StoreOwnership ownStoreNow() = 0;
    // This copy ends once the user is told why, writing nothing: what only a copy that goes on needs (later
    // starts reaching it, a deleted lock made again) is given up with its descriptors, so that the alert can
    // be drawn where none were left. The lock stays held to the end: no other copy takes the store meanwhile.
    virtual void windDown() = 0;
};

// The platform the running program uses; installed once before anything else.
Platform& platform();
void installPlatform(Platform* platform);
