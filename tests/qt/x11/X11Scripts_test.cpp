/*
 * Runs bringToFront, handFrontBack and pasteClipboard against a private Xvfb with openbox, with
 * Desktop windows standing in for this program and for other applications. The fixture is
 * parametrized, so every TEST_P runs twice: once with our windows marked by this process's
 * _NET_WM_PID and once with their ids passed in explicitly. SetUp must start the server, point
 * DISPLAY at it, open the Xlib display and wait for openbox before opening x11::Connection, which
 * reads DISPLAY too. The last two tests cover a DISPLAY where the test started no server and a
 * server with no window manager.
 */
#include "qt/x11/X11Scripts.h"

// Xlib's macros (None, Bool, Status) must come after GoogleTest's headers.
#include <gtest/gtest.h>

#include "PrivateXServer.h"
#include "XTestDesktop.h"
#include "qt/x11/Connection.h"

#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;
using x11test::Desktop;

// Deleter for std::unique_ptr, so the Xlib connection is closed however the scope ends, including
// the early return of a failed ASSERT.
struct DisplayCloser {
    void operator()(Display* display) const { XCloseDisplay(display); }
};
using DisplayPointer = std::unique_ptr<Display, DisplayCloser>;

// Sets an environment variable for the scope and puts the old value back.
class ScopedEnv {
  public:
    // The optional tells an unset variable apart from one set to an empty string, so the
    // destructor can unset it rather than leave it empty.
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

  private:
    // Only the pointer is kept, so the name must outlive the object; every caller here passes a
    // string literal.
    const char* name_;
    std::optional<std::string> old_;
};

// Our windows are told apart either by this process's _NET_WM_PID or by the ids the backend hands in.
enum class Ownership { ByPid, ByList };

// Members are destroyed in reverse order of declaration: after TearDown, DISPLAY is restored
// before the private server is stopped.
class X11Scripts : public testing::TestWithParam<Ownership> {
  protected:
    // GTEST_SKIP still lets TearDown run, where resetting empty members does nothing.
    void SetUp() override {
        server_.emplace(x11test::PrivateXServer::WindowManager::Openbox);
        if (server_->name().empty()) GTEST_SKIP() << "cannot start Xvfb with openbox";
        displayEnv_.emplace("DISPLAY", server_->name());
        // XOpenDisplay(nullptr) connects to whatever DISPLAY names, which is the private server
        // from the line above.
        display_.reset(XOpenDisplay(nullptr));
        ASSERT_TRUE(display_) << server_->name();
        desktop_.emplace(display_.get());
        // Windows opened before openbox handles map requests might never be managed, and
        // activate() would then time out.
        ASSERT_TRUE(desktop_->waitForWindowManager()) << "openbox manages no window";
        x_ = x11::Connection::open();
        ASSERT_TRUE(x_);
    }
    // Connection first, then the Desktop, whose destructor still needs display_ to destroy its
    // windows, then display_ itself.
    void TearDown() override {
        x_.reset();
        desktop_.reset();
        display_.reset();
    }

    // A _NET_WM_PID that is not this process's, so such a window never passes for ours under
    // ByPid.
    Window openOther(const char* name) { return desktop_->open(name, 1); }
    // Under ByPid our window carries getpid() and ourIds_ stays empty; under ByList it carries no
    // pid and its id goes into ourIds_, so each parameter leaves exactly one way to tell our
    // windows apart.
    Window openOurs() {
        const bool byPid = GetParam() == Ownership::ByPid;
        const Window window = desktop_->open("ours", byPid ? std::optional<long>(getpid()) : std::nullopt);
        if (!byPid) ourIds_.push_back(window);
        return window;
    }
    // A view of ourIds_; opening more windows may reallocate the vector, so the tests call ours()
    // again at each use instead of keeping the span.
    std::span<const x11::WindowId> ours() const { return ourIds_; }

    // Held in an optional so it is built in SetUp, where a failed start can skip the test.
    std::optional<x11test::PrivateXServer> server_;
    std::optional<ScopedEnv> displayEnv_;
    DisplayPointer display_;
    std::optional<Desktop> desktop_;
    std::unique_ptr<x11::Connection> x_;
    std::vector<x11::WindowId> ourIds_;
};

// bringToFront must remember the window that was active (other) and hand the front to the palette;
// handFrontBack must give both _NET_ACTIVE_WINDOW and the input focus back to other.
TEST_P(X11Scripts, BringToFrontAndHandBackMoveTheFocusToUsAndBack) {
    const Window other = openOther("other");
    const Window palette = openOurs();
    ASSERT_TRUE(desktop_->activate(other));

    x11::PreviousFront previous;
    EXPECT_TRUE(x11::bringToFront(*x_, previous, ours()));
    EXPECT_TRUE(x11test::waitUntil([&] { return desktop_->active() == palette; }));
    EXPECT_EQ(previous.window, other);

    EXPECT_TRUE(x11::handFrontBack(*x_, previous, ours()));
    EXPECT_TRUE(
        x11test::waitUntil([&] { return desktop_->active() == other && desktop_->focus() == other; }));
    EXPECT_TRUE(desktop_->viewable(palette)) << "hiding the program must leave the palette on screen";
}

// A second bringToFront while the palette is already in front must not overwrite the remembered
// window with our own.
TEST_P(X11Scripts, BringToFrontWhileInFrontKeepsTheRememberedWindow) {
    const Window other = openOther("other");
    const Window palette = openOurs();
    ASSERT_TRUE(desktop_->activate(other));

    x11::PreviousFront previous;
    x11::bringToFront(*x_, previous, ours());
    ASSERT_TRUE(x11test::waitUntil([&] { return desktop_->active() == palette; }));
    x11::bringToFront(*x_, previous, ours());
    EXPECT_EQ(previous.window, other);
}

// The unmapped window is opened first, so a plain pick of the first of our windows would choose
// it; the front is expected on the shown one.
TEST_P(X11Scripts, BringToFrontSkipsOurWindowsThatAreNotShown) {
    const Window other = openOther("other");
    const Window hidden = openOurs();
    const Window shown = openOurs();
    XUnmapWindow(desktop_->display(), hidden);
    ASSERT_TRUE(x11test::waitUntil([&] { return !desktop_->viewable(hidden); }));
    ASSERT_TRUE(desktop_->activate(other));

    x11::PreviousFront previous;
    EXPECT_TRUE(x11::bringToFront(*x_, previous, ours()));
    EXPECT_TRUE(x11test::waitUntil([&] { return desktop_->active() == shown; }));
}

// Once the user has moved on to second, handing the front back to first would take it away from
// them; the call must return false and change nothing.
TEST_P(X11Scripts, HandFrontBackLeavesAnotherApplicationInFront) {
    const Window first = openOther("first");
    const Window second = openOther("second");
    const Window palette = openOurs();
    ASSERT_TRUE(desktop_->activate(first));
    x11::PreviousFront previous;
    x11::bringToFront(*x_, previous, ours());
    ASSERT_TRUE(x11test::waitUntil([&] { return desktop_->active() == palette; }));

    ASSERT_TRUE(desktop_->activate(second)); // the user went on elsewhere
    EXPECT_FALSE(x11::handFrontBack(*x_, previous, ours()));
    EXPECT_EQ(desktop_->active(), second);
}

// Three ways of having nowhere to go back to: the remembered window is ours, nothing is
// remembered, or the remembered window has been destroyed. Each must return false and leave the
// palette active.
TEST_P(X11Scripts, HandFrontBackDoesNothingWithoutAWindowToGoBackTo) {
    const Window other = openOther("other");
    const Window palette = openOurs();
    ASSERT_TRUE(desktop_->activate(palette));

    EXPECT_FALSE(x11::handFrontBack(*x_, x11::PreviousFront{palette}, ours()))
        << "never hand the front to ourselves";
    EXPECT_FALSE(x11::handFrontBack(*x_, x11::PreviousFront{}, ours()));
    desktop_->close(other);
    EXPECT_FALSE(x11::handFrontBack(*x_, x11::PreviousFront{other}, ours()))
        << "the remembered window is gone";
    EXPECT_EQ(desktop_->active(), palette);
}

// Terminals paste PRIMARY with Shift+Insert and take Ctrl+V as a control character; the others keep Ctrl+V.
TEST_P(X11Scripts, PasteTypesTheKeyTheFocusedApplicationPastesWith) {
    // instance and windowClass both null means the window gets no WM_CLASS at all.
    struct Case {
        const char* instance;
        const char* windowClass;
        KeySym key;
        unsigned modifiers;
    };
    const Case cases[] = {
        {nullptr, nullptr, XK_v, ControlMask},                // no WM_CLASS
        {"gedit", "Gedit", XK_v, ControlMask},                // a GTK editor
        {"xterm", "XTerm", XK_Insert, ShiftMask},             // xterm's own names
        {"urxvt", "URxvt", XK_Insert, ShiftMask},             // named in another case
        {"terminal", "Xfce4-terminal", XK_Insert, ShiftMask}, // named by its class only
    };
    // One palette serves every case; each case opens a fresh window for the focused application
    // and closes it at the end, so the WM_CLASS of one case never carries over to the next.
    openOurs();
    Display* display = desktop_->display();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.windowClass ? c.windowClass : "no WM_CLASS");
        const Window other = openOther("other");
        if (c.instance) {
            // XClassHint's fields are non-const char*, hence the casts.
            XClassHint hint{const_cast<char*>(c.instance), const_cast<char*>(c.windowClass)};
            XSetClassHint(display, other, &hint);
        }
        ASSERT_TRUE(desktop_->activate(other));

        std::optional<x11::WindowId> lentFor;
        bool keysBeforeLending = false;
        // The callback receives the focused window; it records that window and whether Shift or
        // Insert was already down when it ran.
        EXPECT_TRUE(x11::pasteClipboard(*x_, ours(), [&](x11::WindowId focused) {
            lentFor = focused;
            keysBeforeLending = desktop_->keyDown(XK_Shift_L) || desktop_->keyDown(XK_Insert);
            return true;
        }));
        // What the palette's Shift watchers read once the script is back: no modifier.
        Window root = 0, child = 0;
        // Out-parameters of XQueryPointer; only mask is checked.
        int x = 0, y = 0, windowX = 0, windowY = 0;
        unsigned mask = 0;
        XQueryPointer(display, desktop_->root(), &root, &child, &x, &y, &windowX, &windowY, &mask);
        // Only Shift, Control and Mod1 are checked, so the Lock and NumLock state of the server
        // makes no difference.
        EXPECT_EQ(mask & (ShiftMask | ControlMask | Mod1Mask), 0u) << "a modifier left down";

        // Collection stops as soon as the case's own key has been released, or after two seconds.
        const auto keys = desktop_->keysTyped(other, 2s, c.key);
        const KeyCode code = XKeysymToKeycode(display, c.key);
        const auto press = std::ranges::find_if(
            keys, [&](const XKeyEvent& key) { return key.type == KeyPress && key.keycode == code; });
        ASSERT_NE(press, keys.end()) << "the paste key did not reach the focused window";
        // Ctrl+V must arrive with Control alone and Shift+Insert with Shift alone; the same
        // three-modifier mask applies.
        EXPECT_EQ(press->state & (ControlMask | ShiftMask | Mod1Mask), c.modifiers);
        // Only the Insert cases need the callback: it must have run for the focused window, and
        // before either paste key went down.
        if (c.key == XK_Insert) {
            EXPECT_EQ(lentFor, std::optional<x11::WindowId>(other)) << "PRIMARY must hold the text first";
            EXPECT_FALSE(keysBeforeLending);
        } else {
            EXPECT_FALSE(lentFor.has_value()) << "PRIMARY is not needed";
        }
        desktop_->close(other);
    }
}

// The terminal would paste what the user selected last instead.
TEST_P(X11Scripts, PasteSendsNothingIntoATerminalWhenPrimaryCannotBeLent) {
    // An xterm as the focused application, so the paste would use Shift+Insert and need the
    // lending callback.
    const Window terminal = openOther("terminal");
    XClassHint hint{const_cast<char*>("xterm"), const_cast<char*>("XTerm")};
    XSetClassHint(desktop_->display(), terminal, &hint);
    openOurs();
    ASSERT_TRUE(desktop_->activate(terminal));

    // The callback refuses; pasteClipboard must report failure, and no Insert may reach the
    // terminal within 300 ms.
    EXPECT_FALSE(x11::pasteClipboard(*x_, ours(), [](x11::WindowId) { return false; }));
    EXPECT_TRUE(desktop_->keysTyped(terminal, 300ms, XK_Insert).empty());
}

// Keys typed while our own window has the focus would land in the palette itself.
TEST_P(X11Scripts, PasteSendsNothingWhenTheFocusIsOurs) {
    openOther("other");
    const Window palette = openOurs();
    ASSERT_TRUE(desktop_->activate(palette));

    EXPECT_FALSE(x11::pasteClipboard(*x_, ours()));
    // keysTyped's default last key is XK_v, so this waits the full 300 ms unless a V is released
    // sooner.
    EXPECT_TRUE(desktop_->keysTyped(palette, 300ms).empty());
}

// Shift is pressed through XTest and held; a second thread lets go of it after 300 ms, well inside
// the five seconds pasteClipboard is given.
TEST_P(X11Scripts, PasteWaitsUntilTheUserLetsGoOfShift) {
    const Window other = openOther("other");
    openOurs();
    ASSERT_TRUE(desktop_->activate(other));
    Display* display = desktop_->display();
    const KeyCode shift = XKeysymToKeycode(display, XK_Shift_L);
    XTestFakeKeyEvent(display, shift, True, CurrentTime);
    XSync(display, False);

    // The thread opens its own Display rather than sharing the test's, since Xlib connections are
    // not used across threads here without XInitThreads.
    std::jthread user([shift] {
        std::this_thread::sleep_for(300ms);
        DisplayPointer own(XOpenDisplay(nullptr));
        XTestFakeKeyEvent(own.get(), shift, False, CurrentTime);
        XSync(own.get(), False);
    });
    // An empty callback: the focused window is not a terminal, so nothing needs lending.
    EXPECT_TRUE(x11::pasteClipboard(*x_, ours(), {}, 5s));
    user.join();

    const auto keys = desktop_->keysTyped(other);
    const KeyCode v = XKeysymToKeycode(display, XK_v);
    const auto press = std::ranges::find_if(
        keys, [&](const XKeyEvent& key) { return key.type == KeyPress && key.keycode == v; });
    ASSERT_NE(press, keys.end());
    // A V that arrived with Shift still down would be read as Shift+Ctrl+V.
    EXPECT_EQ(press->state & ShiftMask, 0u) << "Shift+Ctrl+V instead of Ctrl+V";
}

// Alt stays down for the whole 100 ms allowed, so pasteClipboard must give up without typing
// anything.
TEST_P(X11Scripts, PasteGivesUpWhileAModifierStaysHeld) {
    const Window other = openOther("other");
    openOurs();
    ASSERT_TRUE(desktop_->activate(other));
    Display* display = desktop_->display();
    const KeyCode alt = XKeysymToKeycode(display, XK_Alt_L);
    XTestFakeKeyEvent(display, alt, True, CurrentTime);
    XSync(display, False);

    EXPECT_FALSE(x11::pasteClipboard(*x_, ours(), {}, 100ms));
    // Alt is released only after the call has returned, and no V may follow within 300 ms.
    XTestFakeKeyEvent(display, alt, False, CurrentTime);
    XSync(display, False);
    const auto keys = desktop_->keysTyped(other, 300ms);
    const KeyCode v = XKeysymToKeycode(display, XK_v);
    EXPECT_TRUE(std::ranges::none_of(keys, [&](const XKeyEvent& key) { return key.keycode == v; }));
}

// The name generator gives the two runs the suffixes ByPid and ByList instead of numbers.
INSTANTIATE_TEST_SUITE_P(Ownership, X11Scripts, testing::Values(Ownership::ByPid, Ownership::ByList),
                         [](const auto& info) {
                             return info.param == Ownership::ByPid ? "ByPid" : "ByList";
                         });

TEST(X11ConnectionWithoutDisplay, OpensNothing) {
    // A display the test never started, so Connection::open is expected to return null.
    const ScopedEnv display("DISPLAY", ":4093");
    EXPECT_EQ(x11::Connection::open(), nullptr);
}

// Without a window manager nothing sets _NET_ACTIVE_WINDOW, and the focus stays where
// XSetInputFocus puts it.
TEST(X11ScriptsWithoutWindowManager, LeaveTheFrontAloneButStillPaste) {
    const x11test::PrivateXServer server(x11test::PrivateXServer::WindowManager::Absent);
    if (server.name().empty()) GTEST_SKIP() << "cannot start Xvfb";
    const ScopedEnv env("DISPLAY", server.name());
    DisplayPointer display(XOpenDisplay(nullptr));
    ASSERT_TRUE(display);
    Desktop desktop(display.get());
    const auto x = x11::Connection::open();
    ASSERT_TRUE(x);
    // Mapped windows show at once with no window manager, so Desktop::open returns without
    // waiting.
    const Window other = desktop.open("other", 1);
    // No id list is passed below, so only this _NET_WM_PID marks the window as ours.
    desktop.open("ours", getpid());
    EXPECT_FALSE(x11::pasteClipboard(*x)) << "with the focus following the pointer, the keys would reach us";
    // Puts the focus on the other window by hand, since no window manager will.
    XSetInputFocus(display.get(), other, RevertToParent, CurrentTime);
    XSync(display.get(), False);

    x11::PreviousFront previous{other};
    // Both front calls must decline without a window manager, and the focus must stay on other.
    EXPECT_FALSE(x11::bringToFront(*x, previous));
    EXPECT_FALSE(x11::handFrontBack(*x, previous));
    EXPECT_EQ(desktop.focus(), other);

    // With the focus set explicitly, the paste now goes through and a V press reaches other.
    EXPECT_TRUE(x11::pasteClipboard(*x));
    const KeyCode v = XKeysymToKeycode(display.get(), XK_v);
    const auto keys = desktop.keysTyped(other);
    EXPECT_TRUE(std::ranges::any_of(
        keys, [&](const XKeyEvent& key) { return key.type == KeyPress && key.keycode == v; }));
}

} // namespace
