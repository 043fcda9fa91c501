// The program's main road on a real display: a click on a plate types its text into the application
// that has the keyboard focus, which keeps it.
#include "ProgramOnDisplay.h"

#include <cctype>

namespace display {
namespace {

class PasteIntoOtherApplication : public ProgramOnDisplay {
  protected:
    // The program started with `text` on its first plate; its palette, 0 when none showed.
    ::Window launchWithPlate(const std::string& text) {
        PlateStore store = FirstStartStore();
        store.NePas = true;
        store.nom[1] = "Adresse";
        store.texteacopier[1] = text;
        return startWith(store);
    }

    void clickThePlate(::Window palette) const { clickAt(palette, 95, 50); }

    // The first window the process shows.
    ::Window waitForWindowOf(pid_t pid) const {
        ::Window window = 0;
        x11test::waitUntil([&] {
            const auto shown = shownWindowsOf(pid);
            window = shown.empty() ? 0 : shown.front();
            return window != 0;
        });
        return window;
    }

    // The user selects `selected` in another application: it holds PRIMARY.
    bool selectedInAnotherApplication(const std::string& selected) {
        const fs::path other = root / "other";
        fs::create_directories(other);
        if (waitForWindowOf(startOther(QB_PASTE_TARGET_EXECUTABLE, {other.string(), selected})) == 0) return false;
        return x11test::waitUntil([&] { return selectionText("PRIMARY") == selected; });
    }
};

TEST_F(PasteIntoOtherApplication, AClickOnAPlateTypesItsTextWhereTheFocusIs) {
    const ::Window palette = launchWithPlate("Caf\xC3\xA9 cr\xC3\xA8me\r2 rue du Four");
    ASSERT_NE(palette, 0u) << "no palette on screen";

    const fs::path inbox = root / "target";
    fs::create_directories(inbox);
    const ::Window targetWindow = waitForWindowOf(startOther(QB_PASTE_TARGET_EXECUTABLE, {inbox.string()}));
    ASSERT_NE(targetWindow, 0u);
    ASSERT_TRUE(desktop->activate(targetWindow));
    ASSERT_TRUE(x11test::waitUntil([&] { return ReadFile(inbox / "focus").ends_with("in\n"); }));
    const std::string focusBefore = ReadFile(inbox / "focus");

    clickThePlate(palette);
    // Back to the target, as the user's hand goes, before the plate's hover delay runs out.
    const ContentArea targetArea = contentOf(targetWindow);
    movePointer(targetArea.left + targetArea.width / 2, targetArea.top + targetArea.height / 2);

    // Line breaks as the other applications write them.
    const std::string pasted = "Caf\xC3\xA9 cr\xC3\xA8me\n2 rue du Four";
    EXPECT_TRUE(x11test::waitUntil([&] { return ReadFile(inbox / "pasted") == pasted; }, 10s))
        << "received: " << testing::PrintToString(ReadFile(inbox / "pasted"));
    EXPECT_EQ(ReadFile(inbox / "focus"), focusBefore) << "the focus left the target";
    EXPECT_EQ(desktop->focus(), targetWindow);
    EXPECT_TRUE(desktop->viewable(palette));
}

// A terminal pastes PRIMARY on Shift+Insert, and takes Ctrl+V as a control character. Terminals ask
// PRIMARY for the text in formats of their own: xterm for UTF8_STRING; the VTE engine (xfce4-terminal)
// and kitty first for text/plain;charset=utf-8.
struct Terminal {
    const char* executable;
    // The arguments before the command the terminal runs.
    std::vector<std::string> options;

    friend void PrintTo(const Terminal& terminal, std::ostream* out) { *out << terminal.executable; }
};

class PasteIntoATerminal : public PasteIntoOtherApplication, public testing::WithParamInterface<Terminal> {};

// The plate's text arrives there as in any other application, byte for byte; the text the user had
// selected is PRIMARY's again after.
TEST_P(PasteIntoATerminal, AClickOnAPlateTypesItsTextThere) {
    const Terminal& terminalKind = GetParam();
    const ::Window palette = launchWithPlate("Caf\xC3\xA9 cr\xC3\xA8me \xC2\xAB \xC3\xA0 emporter \xC2\xBB\r"
                                             "2 rue du Four\r\xE6\x9D\xB1\xE4\xBA\xAC \xF0\x9F\x8D\xB0");
    ASSERT_NE(palette, 0u) << "no palette on screen";

    // The user selected a few words in another application before.
    const std::string selected = "quelques mots s\xC3\xA9lectionn\xC3\xA9s";
    ASSERT_TRUE(selectedInAnotherApplication(selected));

    // The terminal hands what the user types (the paste) on as it comes, line breaks made Unix's.
    const fs::path typed = root / "typed";
    std::vector<std::string> arguments = terminalKind.options;
    arguments.insert(arguments.end(),
                     {"sh", "-c", "stty -icanon -echo && exec cat > \"$0\"", typed.string()});
    const pid_t terminalProcess = startOther(terminalKind.executable, arguments);
    ::Window terminal = 0;
    int status = 0;
    bool ended = false;
    x11test::waitUntil(
        [&] {
            const auto shown = shownWindowsOf(terminalProcess);
            terminal = shown.empty() ? 0 : shown.front();
            ended = terminal == 0 && waitpid(terminalProcess, &status, WNOHANG) == terminalProcess;
            return terminal != 0 || ended;
        },
        20s);
    // The child exits with 127 when there is no such program to run.
    ASSERT_FALSE(ended && WIFEXITED(status) && WEXITSTATUS(status) == 127)
        << terminalKind.executable << " is not installed (scripts/install-deps.sh installs it)";
    // Some terminals need what a display may lack (kitty wants OpenGL 3.3).
    if (ended)
        GTEST_SKIP() << terminalKind.executable << " cannot start on this display (status " << status << ")";
    ASSERT_NE(terminal, 0u) << "no " << terminalKind.executable << " on screen";
    ASSERT_TRUE(desktop->activate(terminal));
    ASSERT_TRUE(x11test::waitUntil([&] { return fs::exists(typed); }, 10s));

    clickThePlate(palette);
    const std::string pasted = "Caf\xC3\xA9 cr\xC3\xA8me \xC2\xAB \xC3\xA0 emporter \xC2\xBB\n"
                               "2 rue du Four\n\xE6\x9D\xB1\xE4\xBA\xAC \xF0\x9F\x8D\xB0";
    EXPECT_TRUE(x11test::waitUntil([&] { return ReadFile(typed) == pasted; }, 10s))
        << "received: " << testing::PrintToString(ReadFile(typed));
    // The Shift of the paste key is not the user's: with the pointer still on the plate, the palette's
    // Shift watcher (every 5 ms) would show the open hand, and the next click would grab the plate.
    ASSERT_TRUE(programTimerHasRun(palette, 5ms));
    clickThePlate(palette);
    EXPECT_TRUE(x11test::waitUntil([&] { return ReadFile(typed) == pasted + pasted; }, 10s))
        << "received: " << testing::PrintToString(ReadFile(typed));
    EXPECT_TRUE(desktop->focusIn(terminal));
    EXPECT_TRUE(x11test::waitUntil([&] { return selectionText("PRIMARY") == selected; }))
        << "PRIMARY holds " << testing::PrintToString(selectionText("PRIMARY").value_or("(nothing)"));
}

INSTANTIATE_TEST_SUITE_P(Terminals, PasteIntoATerminal,
                         testing::Values(Terminal{"xterm", {"-e"}},
                                         Terminal{"xfce4-terminal", {"--disable-server", "-x"}},
                                         Terminal{"kitty", {}}),
                         [](const auto& info) {
                             std::string name = info.param.executable;
                             std::erase(name, '-');
                             return name;
                         });

// A terminal may try formats the owner does not have before one it has, as kitty and the VTE engine do
// (text/plain;charset=utf-8 first, then UTF8_STRING). PRIMARY lists every text format, keeps the plate's
// text through the refusals and gives it in the format the terminal settles on: STRING and TEXT in
// Latin-1, as the selection conventions have it.
struct AskedFormat {
    const char* format;
    std::string expected;

    friend void PrintTo(const AskedFormat& asked, std::ostream* out) { *out << asked.format; }
};

class PrimaryForATerminal : public PasteIntoOtherApplication,
                            public testing::WithParamInterface<AskedFormat> {};

TEST_P(PrimaryForATerminal, HoldsThePlateUntilTheTerminalHasItInItsFormat) {
    const ::Window palette = launchWithPlate("Caf\xC3\xA9 cr\xC3\xA8me");
    ASSERT_NE(palette, 0u) << "no palette on screen";
    const std::string selected = "mots choisis";
    ASSERT_TRUE(selectedInAnotherApplication(selected));

    const fs::path answers = root / "terminal";
    fs::create_directories(answers);
    const ::Window terminal = waitForWindowOf(startOther(
        QB_PASTE_TARGET_EXECUTABLE, {answers.string(), "--asks", "TARGETS", "image/png", GetParam().format}));
    ASSERT_NE(terminal, 0u);
    ASSERT_TRUE(desktop->activate(terminal));

    clickThePlate(palette);
    ASSERT_TRUE(x11test::waitUntil([&] { return fs::exists(answers / "answer-3"); }, 10s));
    const std::string offered = ReadFile(answers / "answer-1");
    for (const char* format : {"UTF8_STRING", "text/plain;charset=utf-8", "text/plain", "STRING", "TEXT"})
        EXPECT_NE(offered.find(std::string(format) + "\n"), std::string::npos) << format << " is not offered";
    EXPECT_EQ(ReadFile(answers / "answer-2"), "") << "a format that is not text is refused";
    EXPECT_EQ(ReadFile(answers / "answer-3"), GetParam().expected);
    EXPECT_TRUE(x11test::waitUntil([&] { return selectionText("PRIMARY") == selected; }))
        << "PRIMARY holds " << testing::PrintToString(selectionText("PRIMARY").value_or("(nothing)"));
}

INSTANTIATE_TEST_SUITE_P(Formats, PrimaryForATerminal,
                         testing::Values(AskedFormat{"UTF8_STRING", "Caf\xC3\xA9 cr\xC3\xA8me"},
                                         AskedFormat{"text/plain;charset=utf-8", "Caf\xC3\xA9 cr\xC3\xA8me"},
                                         AskedFormat{"text/plain", "Caf\xC3\xA9 cr\xC3\xA8me"},
                                         AskedFormat{"STRING", "Caf\xE9 cr\xE8me"},
                                         AskedFormat{"TEXT", "Caf\xE9 cr\xE8me"}),
                         [](const auto& info) {
                             std::string name = info.param.format;
                             std::erase_if(
                                 name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
                             return name;
                         });

} // namespace
} // namespace display
