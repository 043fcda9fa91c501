// Makes the README's pictures: the program on a private X server with openbox, started from a prepared store,
// its palette and its plate editor saved as PNG files. Run by scripts/make-screenshots.sh.
// Usage: qb_screenshots <quillobanks executable> <output folder>
#include "qt/x11/PrivateXServer.h"
#include "qt/x11/XTestDesktop.h"
#include "shell/Langues.h"
#include "store/StoreSamples.h"

#include <X11/extensions/XTest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// A few plates a user might keep, on the first colour; the Welcome window declined.
PlateStore ShownStore() {
    // Rows are filled from 1; index 0 of nom and texteacopier is left as FirstStartStore made it.
    PlateStore store = FirstStartStore();
    const char* plates[][2] = {
        {"Adresse", "12 rue des Lilas\r75011 Paris"},
        {"Merci", "Merci beaucoup pour votre message."},
        {"Signature", "Bien cordialement,\rClaire Martin"},
        {"T\xC3\xA9l\xC3\xA9phone", "01 23 45 67 89"},
        {"Rendez-vous", "Seriez-vous disponible jeudi \xC3\xA0 10 h ?"},
        {"", ""},
        {"Site", "https://www.example.org/"},
    };
    // Seven rows, the sixth an empty plate.
    const int rows = static_cast<int>(std::size(plates));
    for (int row = 1; row <= rows; ++row) {
        store.nom[row] = plates[row - 1][0];
        store.texteacopier[row] = plates[row - 1][1];
    }
    store.encouleur[4] = true;
    store.CouleurNom[4] = RGB(250, 250, 250);
    store.couleurencours = 1;
    // The row count is set for colour 1, the one couleurencours selects.
    store.nombreLignes[1] = rows;
    store.NePas = true;
    return store;
}

// The parent gets the child's pid back at once; the child runs inside the scratch folder with its
// own environment and never returns from here.
pid_t launch(const char* executable, const std::string& display, const fs::path& root) {
    const pid_t child = fork();
    if (child != 0) return child;
    // Exit codes 126 and 127 tell a failed chdir apart from a failed exec.
    if (chdir(root.c_str()) != 0) _exit(126);
    setenv("DISPLAY", display.c_str(), 1);
    // Points the program at root/config, where main writes the prepared Quillobanks2prefs before
    // launching.
    setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (root / "runtime").c_str(), 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    execl(executable, executable, nullptr);
    _exit(127);
}

// Empty when the window has no WM_NAME.
std::string titleOf(Display* display, ::Window window) {
    char* name = nullptr;
    if (!XFetchName(display, window, &name) || name == nullptr) return {};
    std::string title(name);
    XFree(name);
    return title;
}

// The program's shown window of that title, and the window manager's frame around it; zeros until it shows.
struct Shown {
    ::Window frame = 0;
    ::Window client = 0;
};
// Looks one level below each child of the root, where a reparenting window manager such as openbox
// puts the client inside its frame. The title must match exactly, trailing space included, and the
// first viewable match wins.
Shown shownWindowTitled(Display* display, const x11test::Desktop& desktop, const std::string& title) {
    ::Window root = 0, parent = 0, *frames = nullptr;
    unsigned count = 0;
    Shown found;
    if (!XQueryTree(display, desktop.root(), &root, &parent, &frames, &count)) return found;
    for (unsigned i = 0; i < count && found.frame == 0; ++i) {
        ::Window* clients = nullptr;
        unsigned inside = 0;
        if (!XQueryTree(display, frames[i], &root, &parent, &clients, &inside)) continue;
        for (unsigned j = 0; j < inside && found.frame == 0; ++j)
            if (titleOf(display, clients[j]) == title && desktop.viewable(clients[j]))
                found = {frames[i], clients[j]};
        if (clients) XFree(clients);
    }
    if (frames) XFree(frames);
    return found;
}

// The window with its frame, as the user sees it.
bool save(const std::string& display, ::Window frame, const fs::path& file) {
    // ImageMagick's import grabs the frame window from the private display, so the picture
    // includes openbox's decorations.
    const std::string command =
        "import -display " + display + " -window " + std::to_string(frame) + " '" + file.string() + "'";
    return std::system(command.c_str()) == 0;
}

void click(Display* display, int x, int y) {
    // Screen -1 means the current screen, and the coordinates are absolute on it.
    XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XSync(display, False);
}

int fail(const char* what) {
    std::fprintf(stderr, "qb_screenshots: %s\n", what);
    return 1;
}

} // namespace

// Returns 0 only when both PNG files were written.
int main(int argc, char** argv) {
    if (argc != 3) return fail("usage: qb_screenshots <quillobanks executable> <output folder>");
    const fs::path program = fs::absolute(argv[1]);
    const fs::path output = fs::absolute(argv[2]);
    fs::create_directories(output);
    // mkdtemp replaces the six X characters in place, so the template must be a writable array.
    char name[] = "/tmp/qb-screenshots-XXXXXX";
    if (mkdtemp(name) == nullptr) return fail("no scratch folder");
    const fs::path root = name;
    fs::create_directories(root / "config");
    fs::create_directories(root / "runtime");
    // The runtime directory is made owner-only, as XDG_RUNTIME_DIR is expected to be.
    fs::permissions(root / "runtime", fs::perms::owner_all, fs::perm_options::replace);
    std::ofstream(root / "config" / "Quillobanks2prefs", std::ios::binary) << Stored(ShownStore());

    int status = 1;
    {
        // The scope ensures that the X server is stopped only after the display connection to it
        // has been closed.
        x11test::PrivateXServer server(x11test::PrivateXServer::WindowManager::Openbox);
        Display* display = server.name().empty() ? nullptr : XOpenDisplay(server.name().c_str());
        if (display == nullptr) return fail("no Xvfb with openbox");
        // Windows can vanish between XQueryTree and XFetchName or XGetWindowAttributes; ignoring X
        // errors keeps Xlib's default handler from ending the process.
        XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
        {
            // Inner scope so Desktop's destructor, which still uses display, runs before
            // XCloseDisplay.
            x11test::Desktop desktop(display);
            if (!desktop.waitForWindowManager()) return fail("openbox does not manage windows");
            // Parks the pointer near the bottom-right corner of the 800x600 screen before the
            // program starts.
            XTestFakeMotionEvent(display, -1, 780, 580, CurrentTime);
            const pid_t running = launch(program.c_str(), server.name(), root);
            Shown palette;
            x11test::waitUntil(
                [&] { return (palette = shownWindowTitled(display, desktop, "Quillobanks ")).frame != 0; },
                20s);
            // Past the start, once the program has stepped back.
            std::this_thread::sleep_for(1500ms);
            Shown editor;
            if (palette.frame != 0 && save(server.name(), palette.frame, output / "palette.png")) {
                // The edit button of the first plate, at the right of its row.
                ::Window child = 0;
                int left = 0, top = 0;
                // Offsets for the click are taken from the client's top-left corner on the root,
                // frame excluded.
                XTranslateCoordinates(display, palette.client, desktop.root(), 0, 0, &left, &top, &child);
                click(display, left + 200, top + 50);
                x11test::waitUntil(
                    [&] {
                        editor = shownWindowTitled(display, desktop, Langues::LTitreEditionduplateau());
                        return editor.frame != 0;
                    },
                    10s);
                // Its fields are drawn after the window shows.
                std::this_thread::sleep_for(500ms);
            }
            // status only turns 0 once the editor has been saved, which needs the palette saved
            // first.
            if (editor.frame != 0 && save(server.name(), editor.frame, output / "editor.png")) status = 0;
            // SIGKILL rather than a polite request, and waitpid reaps the child so none is left
            // behind.
            kill(running, SIGKILL);
            waitpid(running, nullptr, 0);
        }
        XCloseDisplay(display);
    }
    fs::remove_all(root);
    if (status != 0) return fail("the palette or the editor did not show");
    return 0;
}
