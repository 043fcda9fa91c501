// The built program on a display of its own, answered with real clicks.
// GoogleTest comes before Xlib, whose macros (None, Bool) would break it.
#include <gtest/gtest.h>

#include "qt/x11/CaughtUp.h"
#include "qt/x11/PrivateXServer.h"
#include "qt/x11/XTestDesktop.h"

#include <X11/extensions/XTest.h>

#include <filesystem>
#include <fstream>
#include <set>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Reads one 32-bit cardinal property; nullopt when the request fails or the property is absent, so
// comparing the result with a pid is simply false then.
std::optional<long> Property32(Display* display, ::Window window, const char* name) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 1, False, XA_CARDINAL,
                           &type, &format, &count, &remaining, &data) != Success ||
        data == nullptr)
        return std::nullopt;
    // Xlib hands format-32 data back as an array of long, whatever the size of long; an answer
    // with no item gives -1, which matches no pid.
    const long value = count == 1 ? *reinterpret_cast<const long*>(data) : -1;
    XFree(data);
    return value;
}

// Without a window manager the program's windows are the root's own children.
::Window ShownWindowOf(Display* display, pid_t pid) {
    ::Window root = 0, parent = 0, found = 0;
    ::Window* children = nullptr;
    unsigned int count = 0;
    // Zero means no window was found, either because the query failed or because no viewable child
    // carries the pid.
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return 0;
    // The first viewable child whose _NET_WM_PID equals the pid wins; unmapped windows are passed
    // over so the wait goes on until the window is actually shown.
    for (unsigned int i = 0; i < count && found == 0; ++i) {
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable &&
            Property32(display, children[i], "_NET_WM_PID") == pid)
            found = children[i];
    }
    if (children != nullptr) XFree(children);
    return found;
}

// Under a window manager the program's windows are the ones it lists as its clients.
::Window ManagedWindowOf(Display* display, pid_t pid) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    // Asks for up to 1024 entries of the client list; on failure or an absent list, zero keeps the
    // caller waiting.
    if (XGetWindowProperty(display, DefaultRootWindow(display),
                           XInternAtom(display, "_NET_CLIENT_LIST", False), 0, 1024, False, XA_WINDOW, &type,
                           &format, &count, &remaining, &data) != Success ||
        data == nullptr)
        return 0;
    const auto* clients = reinterpret_cast<const unsigned long*>(data);
    ::Window found = 0;
    // Same test as for root children: viewable and carrying the program's pid.
    for (unsigned long i = 0; i < count && found == 0; ++i) {
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(display, clients[i], &attributes) && attributes.map_state == IsViewable &&
            Property32(display, clients[i], "_NET_WM_PID") == pid)
            found = clients[i];
    }
    XFree(data);
    return found;
}

// -1 when the attributes cannot be read, which never equals an expected height, so a wait keeps
// polling.
int HeightOf(Display* display, ::Window window) {
    XWindowAttributes attributes{};
    return XGetWindowAttributes(display, window, &attributes) ? attributes.height : -1;
}

// Clicks button 1 at window-relative coordinates.
void ClickAt(Display* display, ::Window window, int x, int y) {
    int rootX = 0, rootY = 0;
    ::Window child = 0;
    // XTest moves the pointer in root coordinates, so the point is translated from the window
    // first.
    XTranslateCoordinates(display, window, DefaultRootWindow(display), x, y, &rootX, &rootY, &child);
    XTestFakeMotionEvent(display, -1, rootX, rootY, CurrentTime);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    // Flushes so the events reach the server before the caller starts waiting for their effect.
    XFlush(display);
}

// Each test gets its own preferences tree and, once launched, its own program process and display
// connection, all undone in TearDown.
class CleanslateOnDisplay : public ::testing::Test {
  protected:
    void SetUp() override {
        char name[] = "/tmp/qb-cleanslate-display-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        root = name;
        prefs = root / "Preferences";
        // Four items match the cleaner's name: two files, a directory holding a nested file, and a
        // directory symlink. "Other.conf" and the lowercase "quillobanks-notes" must survive, as
        // must "../outside/kept", which lies outside the folder and is reached only through the
        // link.
        fs::create_directories(prefs / "Quillobanks backups/deep");
        fs::create_directories(root / "outside");
        for (const char* file : {"Quillobanks2prefs", "Quillobanksprefs", "Quillobanks backups/deep/file",
                                 "Other.conf", "quillobanks-notes", "../outside/kept"})
            std::ofstream(prefs / file) << "contents";
        fs::create_directory_symlink(root / "outside", prefs / "Quillobanks link");
    }
    // Kills and reaps a program still running; a test that reaped it sets child to 0 so no stale
    // pid is signalled.
    void TearDown() override {
        if (child > 0) {
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
        }
        // Before the server goes: a lost connection ends the process.
        if (display != nullptr) XCloseDisplay(display);
        // The server goes before the directory, which the program may still hold open until its
        // connection ends.
        server.reset();
        fs::remove_all(root);
    }

    // Forks and runs the built program with DISPLAY set to the private server and XDG_CONFIG_HOME
    // pointing at the fixture's folder, so it cleans the fixture's files and no one else's.
    void Launch(const std::string& displayName) {
        child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            setenv("DISPLAY", displayName.c_str(), 1);
            setenv("XDG_CONFIG_HOME", prefs.c_str(), 1);
            setenv("LSAN_OPTIONS", "suppressions=" QB_TOOLKIT_LEAK_SUPPRESSIONS, 1);
            execl(QB_CLEANSLATE_EXECUTABLE, "Cleanslate", static_cast<char*>(nullptr));
            // Reached only when execl fails; _exit leaves the forked copy of the test runner
            // without running its exit handlers, and 127 marks the failed start.
            _exit(127);
        }
    }

    // Only the direct entries of the preferences folder, not what lies inside its subfolders.
    std::set<std::string> Left() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(prefs))
            names.insert(entry.path().filename().string());
        return names;
    }

    fs::path root, prefs;
    std::optional<x11test::PrivateXServer> server;
    pid_t child = 0;
    Display* display = nullptr;
};

// Without a window manager the program's window is a plain child of the root, found by its pid.
TEST_F(CleanslateOnDisplay, DeletesExactlyTheListedItemsThenQuits) {
    server.emplace(x11test::PrivateXServer::WindowManager::Absent);
    if (server->name().empty()) GTEST_SKIP() << "no Xvfb here";
    display = XOpenDisplay(server->name().c_str());
    ASSERT_NE(display, nullptr);
    Launch(server->name());

    ::Window window = 0;
    ASSERT_TRUE(x11test::waitUntil([&] { return (window = ShownWindowOf(display, child)) != 0; }, 20s));
    // Four items listed: 16 pixels for each of seven text lines and the margins.
    const int height = 16 * 7 + 72;
    ASSERT_TRUE(x11test::waitUntil([&] { return HeightOf(display, window) == height; }));

    // The button's y is taken from the bottom edge, so at the checked height of 184 it is 154; x
    // is 299.
    const int buttonX = 258 + 41, buttonY = height - 40 + 10;
    // Laid out at that height by the program too, or the click meets no button.
    ASSERT_TRUE(x11test::ProgramCaughtUp(server->name(), window));
    ClickAt(display, window, buttonX, buttonY);
    const std::set<std::string> unrelated{"Other.conf", "quillobanks-notes"};
    EXPECT_TRUE(x11test::waitUntil([&] { return Left() == unrelated; }, 10s));
    EXPECT_TRUE(fs::exists(root / "outside/kept"));

    // The same button now reads "OK".
    ASSERT_TRUE(x11test::ProgramCaughtUp(server->name(), window));
    ClickAt(display, window, buttonX, buttonY);
    int status = -1;
    // Polls without blocking until the program has exited, then clears child so TearDown does not
    // kill a reaped pid.
    ASSERT_TRUE(x11test::waitUntil([&] { return waitpid(child, &status, WNOHANG) == child; }, 10s));
    child = 0;
    // A clean exit with status 0 after "OK", and nothing further deleted on the way out.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    EXPECT_EQ(Left(), unrelated);
}

// Started while Quillobanks runs, the window must not open under the palette, which floats above every
// window at the default place.
TEST_F(CleanslateOnDisplay, OpensCentredOnTheScreen) {
    // Openbox places windows itself, so this checks where the program asks to be put, not where a
    // bare server leaves it.
    server.emplace(x11test::PrivateXServer::WindowManager::Openbox);
    if (server->name().empty()) GTEST_SKIP() << "no Xvfb with openbox here";
    display = XOpenDisplay(server->name().c_str());
    ASSERT_NE(display, nullptr);
    // Ignoring X errors keeps Xlib's default handler from ending the test when a listed client
    // vanishes between the list being read and its attributes being queried.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    // The program starts only once the manager runs, so it is placed as a managed client.
    ASSERT_TRUE(x11test::Desktop(display).waitForWindowManager());
    Launch(server->name());

    ::Window window = 0;
    ASSERT_TRUE(x11test::waitUntil([&] { return (window = ManagedWindowOf(display, child)) != 0; }, 20s));
    const int screenWidth = DisplayWidth(display, DefaultScreen(display));
    const int screenHeight = DisplayHeight(display, DefaultScreen(display));
    int left = 0, top = 0;
    XWindowAttributes attributes{};
    // Reads the current size and root position on every poll, since the manager may move the
    // window after it appears; a tolerance of 1 pixel absorbs integer halving of odd sizes.
    const auto centred = [&] {
        ::Window unused = 0;
        XGetWindowAttributes(display, window, &attributes);
        XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &left, &top, &unused);
        return std::abs(left + attributes.width / 2 - screenWidth / 2) <= 1 &&
               std::abs(top + attributes.height / 2 - screenHeight / 2) <= 1;
    };
    // On failure the message shows the last geometry sampled by the lambda.
    EXPECT_TRUE(x11test::waitUntil(centred, 10s))
        << attributes.width << "x" << attributes.height << " at " << left << "," << top << " on a screen of "
        << screenWidth << "x" << screenHeight;
}

} // namespace
