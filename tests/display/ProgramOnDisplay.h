#pragma once
// The built program on an X server and window manager of the test's own, with a fresh preference folder
// and current folder, driven through XTest as a user's hands would.
// GoogleTest comes before Xlib, whose macros (None, Bool) would break it.
#include <gtest/gtest.h>

#include "ActivationRequests.h"
#include "TextProperty.h"
#include "qt/x11/CaughtUp.h"
#include "qt/x11/PrivateXServer.h"
#include "qt/x11/XTestDesktop.h"
#include "store/StoreSamples.h"

#include <X11/extensions/XTest.h>

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace display {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A window's content area in screen coordinates.
struct ContentArea {
    int left = 0, top = 0, width = 0, height = 0;
};

inline std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Equal bytes, or where they first differ: a whole preference file is too long to print.
inline ::testing::AssertionResult SameBytes(const std::string& actual, const std::string& expected) {
    const auto [a, e] = std::ranges::mismatch(actual, expected);
    if (a == actual.end() && e == expected.end()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the bytes differ from offset " << (a - actual.begin())
                                         << " (sizes " << actual.size() << " and " << expected.size() << ")";
}

class ProgramOnDisplay : public ::testing::Test {
  protected:
    void SetUp() override {
        char name[] = "/tmp/qb-display-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        root = name;
        fs::create_directories(root / "config");
        fs::create_directories(root / "current");
        // Qt wants its runtime folder private.
        fs::create_directories(root / "runtime");
        fs::permissions(root / "runtime", fs::perms::owner_all, fs::perm_options::replace);

        server.emplace(x11test::PrivateXServer::WindowManager::Openbox);
        if (server->name().empty()) GTEST_SKIP() << "no Xvfb with openbox here";
        display = XOpenDisplay(server->name().c_str());
        ASSERT_NE(display, nullptr);
        // A window may go between listing it and asking about it; Xlib's default would end the test.
        XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
        desktop.emplace(display);
        ASSERT_TRUE(desktop->waitForWindowManager());
        // Away from where the palette opens, so that nothing is hovered by chance.
        movePointer(780, 580);
    }

    void TearDown() override {
        if (program > 0) others.push_back(program);
        for (pid_t pid : others) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        // Before the server goes: a lost connection ends the process.
        desktop.reset();
        if (display != nullptr) XCloseDisplay(display);
        server.reset();
        fs::remove_all(root);
    }

    fs::path preferenceFile() const { return root / "config/Quillobanks2prefs"; }
    // What the Preferences folder holds, sorted.
    std::vector<std::string> preferenceFolderNames() const {
        std::vector<std::string> found;
        for (const auto& item : fs::directory_iterator(root / "config"))
            found.push_back(item.path().filename().string());
        std::ranges::sort(found);
        return found;
    }

    void prepare(const PlateStore& store) const {
        std::ofstream(preferenceFile(), std::ios::binary) << Stored(store);
    }

    // Starts the program as a session would, with its texts in French (the C locale); its errors go to
    // the file `errors` when one is named.
    void launch(const fs::path& errors = {}) {
        program = spawn(QB_QUILLOBANKS_EXECUTABLE, {}, {}, errors);
        ASSERT_GT(program, 0);
    }

    // Another application, or another copy of the program, in the same environment, on this display or
    // the one named; ended with the test. A name without a slash is looked for on the PATH.
    pid_t startOther(const char* executable, const std::vector<std::string>& arguments,
                     const std::string& displayName = {}, const fs::path& errors = {}) {
        const pid_t pid = spawn(executable, arguments, displayName, errors);
        if (pid > 0) others.push_back(pid);
        return pid;
    }

    // The program's exit status once it ended within the time; nothing otherwise.
    std::optional<int> waitForExit(std::chrono::milliseconds within = 10s) {
        const std::optional<int> status = waitForExitOf(program, within);
        if (status) program = 0;
        return status;
    }
    static std::optional<int> waitForExitOf(pid_t pid, std::chrono::milliseconds within = 10s) {
        int status = -1;
        if (!x11test::waitUntil([&] { return waitpid(pid, &status, WNOHANG) == pid; }, within))
            return std::nullopt;
        return status;
    }

    // The managed top-level windows of a process that are on screen, on this display or another one.
    std::vector<::Window> shownWindowsOf(pid_t pid) const { return shownWindowsOf(pid, *desktop); }
    static std::vector<::Window> shownWindowsOf(pid_t pid, const x11test::Desktop& on) {
        std::vector<::Window> found;
        for (::Window window : windowList(on, "_NET_CLIENT_LIST"))
            if (cardinal(on, window, "_NET_WM_PID") == pid && on.viewable(window)) found.push_back(window);
        return found;
    }

    // A window of the program's besides the palette and `seen` (an alert, a sheet); 0 when none came.
    ::Window windowBeside(::Window palette, ::Window seen = 0) const {
        ::Window found = 0;
        x11test::waitUntil(
            [&] {
                for (::Window window : shownWindowsOf(program))
                    if (window != palette && window != seen) found = window;
                return found != 0;
            },
            10s);
        return found;
    }

    // See CaughtUp; `window` is one of the program's.
    bool caughtUp(::Window window) const { return x11test::CaughtUp(server->name(), window); }

    // Whether a timer of the program's, due `delay` from now at the latest, has run with what it sets off.
    // Its time passed (and the 5 % a coarse timer may be late), it has once the program has caught up;
    // catching up twice covers the turns of the loop that what it sets off takes. Only for what shows no
    // sign of its own.
    bool programTimerHasRun(::Window window, std::chrono::milliseconds delay) const {
        std::this_thread::sleep_for(delay * 105 / 100);
        return caughtUp(window) && caughtUp(window);
    }

    // The start is over once the palette's hide timer has run, 750 ms after the palette opened: the program
    // steps back then, and would close what the test opened before (the About window, the help tags).
    bool waitForTheStartToEnd(::Window palette) const { return programTimerHasRun(palette, 750ms); }

    std::string titleOf(::Window window) const {
        char* name = nullptr;
        if (!XFetchName(display, window, &name) || name == nullptr) return {};
        std::string title(name);
        XFree(name);
        return title;
    }

    // Starts the program on `store` and waits for its palette; 0 when it did not show.
    ::Window startWith(const PlateStore& store) {
        prepare(store);
        launch();
        return waitForPalette();
    }

    // `palette` once it shows eight rows, as colour 3 of the prepared stores does; 0 when it did not.
    ::Window withEightRows(::Window palette) const {
        if (palette == 0 || !x11test::waitUntil([&] { return contentOf(palette).height == 8 * 30 + 40; }))
            return 0;
        return palette;
    }

    // The palette on screen, found by its title; 0 when it did not show within the time.
    ::Window waitForPalette(std::chrono::milliseconds within = 20s) const {
        ::Window palette = 0;
        x11test::waitUntil(
            [&] {
                for (::Window window : shownWindowsOf(program))
                    if (titleOf(window) == "Quillobanks ") palette = window;
                return palette != 0;
            },
            within);
        return palette;
    }

    // The plate editor, opened by the edit button of a row of the palette, on screen with the focus; 0 when it
    // did not come.
    ::Window openEditorOn(::Window palette, int row) const {
        clickAt(palette, 200, 20 + 30 * row);
        ::Window editor = 0;
        const bool focused = x11test::waitUntil([&] {
            for (::Window window : shownWindowsOf(program))
                if (titleOf(window) == "Edition du plateau") editor = window;
            return editor != 0 && desktop->focus() == editor;
        });
        return focused ? editor : 0;
    }

    ContentArea contentOf(::Window window) const {
        XWindowAttributes attributes{};
        if (!XGetWindowAttributes(display, window, &attributes)) return {};
        ContentArea area{0, 0, attributes.width, attributes.height};
        ::Window child = 0;
        XTranslateCoordinates(display, window, desktop->root(), 0, 0, &area.left, &area.top, &child);
        return area;
    }

    void movePointer(int x, int y) const {
        XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
        XSync(display, False);
    }

    // A click at a point of a window's content.
    void clickAt(::Window window, int x, int y) const {
        const ContentArea area = contentOf(window);
        movePointer(area.left + x, area.top + y);
        XTestFakeButtonEvent(display, 1, True, CurrentTime);
        XTestFakeButtonEvent(display, 1, False, CurrentTime);
        XSync(display, False);
    }

    void typeKey(KeySym key) const {
        const KeyCode code = XKeysymToKeycode(display, key);
        XTestFakeKeyEvent(display, code, True, CurrentTime);
        XTestFakeKeyEvent(display, code, False, CurrentTime);
        XSync(display, False);
    }

    // The text a selection ("PRIMARY", "CLIPBOARD") holds, as an application that pastes it asks for it;
    // nothing when it has no owner or no answer came.
    std::optional<std::string> selectionText(const char* selection) const {
        const ::Window window = XCreateSimpleWindow(display, desktop->root(), 0, 0, 1, 1, 0, 0, 0);
        const Atom property = desktop->atom("QB_SELECTION");
        XConvertSelection(display, desktop->atom(selection), desktop->atom("UTF8_STRING"), property, window,
                          CurrentTime);
        XSync(display, False);
        std::optional<std::string> text;
        XEvent event;
        x11test::waitUntil([&] {
            XSync(display, False);
            if (!XCheckTypedWindowEvent(display, window, SelectionNotify, &event)) return false;
            if (event.xselection.property != None) text = TakeTextProperty(display, window, property);
            return true;
        });
        XDestroyWindow(display, window);
        XSync(display, False);
        return text;
    }

    // What the window manager's close box does.
    void closeBox(::Window window) const {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = desktop->atom("_NET_CLOSE_WINDOW");
        event.xclient.format = 32;
        event.xclient.data.l[1] = 2; // sent for the user
        XSendEvent(display, desktop->root(), False, SubstructureRedirectMask | SubstructureNotifyMask,
                   &event);
        XSync(display, False);
    }

    // Whether one of the program's help tags (a tooltip window) is on screen.
    bool helpTagShown() const {
        ::Window rootWindow = 0, parent = 0;
        ::Window* children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(display, desktop->root(), &rootWindow, &parent, &children, &count)) return false;
        const std::vector<::Window> tops(children, children + count);
        if (children != nullptr) XFree(children);
        const Atom tooltip = desktop->atom("_NET_WM_WINDOW_TYPE_TOOLTIP");
        return std::ranges::any_of(tops, [&](::Window window) {
            return cardinal(window, "_NET_WM_PID") == program && desktop->viewable(window) &&
                   atomProperty(window, "_NET_WM_WINDOW_TYPE") == tooltip;
        });
    }

    // The program's shown menus, the latest opened last.
    std::vector<ContentArea> shownMenus() const {
        ::Window rootWindow = 0, parent = 0;
        ::Window* children = nullptr;
        unsigned count = 0;
        std::vector<ContentArea> menus;
        if (!XQueryTree(display, desktop->root(), &rootWindow, &parent, &children, &count)) return menus;
        // Qt marks its menus as normal windows: they are the windows it places itself, help tags aside.
        const Atom tooltip = desktop->atom("_NET_WM_WINDOW_TYPE_TOOLTIP");
        for (unsigned i = 0; i < count; ++i) {
            XWindowAttributes attributes{};
            if (cardinal(children[i], "_NET_WM_PID") == program &&
                XGetWindowAttributes(display, children[i], &attributes) && attributes.override_redirect &&
                attributes.map_state == IsViewable &&
                atomProperty(children[i], "_NET_WM_WINDOW_TYPE") != tooltip)
                menus.push_back(contentOf(children[i]));
        }
        if (children != nullptr) XFree(children);
        return menus;
    }

    bool onEveryDesktop(::Window window) const {
        const std::optional<long> number = cardinal(window, "_NET_WM_DESKTOP");
        return number && (static_cast<unsigned long>(*number) & 0xFFFFFFFF) == 0xFFFFFFFF;
    }

    // What the window manager's pager does.
    void switchToDesktop(long desktopNumber) const {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = desktop->root();
        event.xclient.message_type = desktop->atom("_NET_CURRENT_DESKTOP");
        event.xclient.format = 32;
        event.xclient.data.l[0] = desktopNumber;
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(display, desktop->root(), False, SubstructureRedirectMask | SubstructureNotifyMask,
                   &event);
        XSync(display, False);
    }

    std::optional<long> currentDesktop() const { return cardinal(desktop->root(), "_NET_CURRENT_DESKTOP"); }

    fs::path root;
    std::optional<x11test::PrivateXServer> server;
    Display* display = nullptr;
    std::optional<x11test::Desktop> desktop;
    pid_t program = 0;
    std::vector<pid_t> others;
    // The platform that the session asks Qt's programs to use.
    std::string qtPlatform = "xcb";

    // A window's property of one item; nothing (or 0) when it is absent.
    Atom atomProperty(::Window window, const char* property) const {
        Atom type = 0;
        int format = 0;
        unsigned long count = 0, remaining = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display, window, desktop->atom(property), 0, 1, False, XA_ATOM, &type, &format,
                               &count, &remaining, &data) != Success ||
            data == nullptr)
            return 0;
        const Atom value = count == 1 ? *reinterpret_cast<const Atom*>(data) : 0;
        XFree(data);
        return value;
    }

    std::optional<long> cardinal(::Window window, const char* property) const {
        return cardinal(*desktop, window, property);
    }
    static std::optional<long> cardinal(const x11test::Desktop& on, ::Window window, const char* property) {
        Atom type = 0;
        int format = 0;
        unsigned long count = 0, remaining = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(on.display(), window, on.atom(property), 0, 1, False, XA_CARDINAL, &type,
                               &format, &count, &remaining, &data) != Success ||
            data == nullptr)
            return std::nullopt;
        const std::optional<long> value =
            count == 1 ? std::optional<long>(*reinterpret_cast<const long*>(data)) : std::nullopt;
        XFree(data);
        return value;
    }

  private:
    pid_t spawn(const char* executable, const std::vector<std::string>& arguments,
                const std::string& displayName = {}, const fs::path& errors = {}) const {
        const pid_t child = fork();
        if (child != 0) return child;
        if (chdir((root / "current").c_str()) != 0) _exit(126);
        if (!errors.empty()) {
            const int file = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
            if (file < 0 || dup2(file, STDERR_FILENO) < 0) _exit(126);
        }
        setenv("DISPLAY", displayName.empty() ? server->name().c_str() : displayName.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
        setenv("XDG_RUNTIME_DIR", (root / "runtime").c_str(), 1);
        setenv("LC_ALL", "C.UTF-8", 1);
        setenv("QT_QPA_PLATFORM", qtPlatform.c_str(), 1);
        setenv("LSAN_OPTIONS", "suppressions=" QB_TOOLKIT_LEAK_SUPPRESSIONS, 1);
        std::vector<char*> argv{const_cast<char*>(executable)};
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        execvp(executable, argv.data());
        _exit(127);
    }

    static std::vector<::Window> windowList(const x11test::Desktop& on, const char* property) {
        Atom type = 0;
        int format = 0;
        unsigned long count = 0, remaining = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(on.display(), on.root(), on.atom(property), 0, 1024, False, XA_WINDOW, &type,
                               &format, &count, &remaining, &data) != Success ||
            data == nullptr)
            return {};
        const auto* items = reinterpret_cast<const unsigned long*>(data);
        std::vector<::Window> windows(items, items + count);
        XFree(data);
        return windows;
    }
};

} // namespace display
