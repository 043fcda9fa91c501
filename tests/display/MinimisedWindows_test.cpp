// Windows the window manager minimised are in no Dock: starting the program again brings them back, as it
// brings back what the hide button hid.
#include "ProgramOnDisplay.h"

namespace display {
namespace {

struct Minimised {
    const char* which;
    bool palette;
    bool editor;
};
void PrintTo(const Minimised& m, std::ostream* os) {
    *os << m.which;
}

class MinimisedWindows : public ProgramOnDisplay, public testing::WithParamInterface<Minimised> {
  protected:
    // The palette on screen with the first plate's editor open and active beside it; false when either did
    // not show.
    bool startWithTheEditorOpen() {
        PlateStore store = FirstStartStore();
        store.NePas = true;
        palette = startWith(store);
        if (palette == 0) return false;
        clickAt(palette, 200, 50); // the first row's edit button
        const bool opened = x11test::waitUntil([&] {
            for (::Window window : shownWindowsOf(program))
                if (window != palette) editor = window;
            return editor != 0 && desktop->active() == editor;
        });
        // The program's own request to activate it may come after the window manager's, and would show a
        // window minimised meanwhile again: the program and the window manager are done with it first.
        return opened && caughtUp(editor);
    }

    // What the window manager's minimise button does.
    void minimise(::Window window) const {
        XIconifyWindow(display, window, DefaultScreen(display));
        XSync(display, False);
    }

    bool iconic(::Window window) const {
        Atom type = 0;
        int format = 0;
        unsigned long count = 0, remaining = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display, window, desktop->atom("WM_STATE"), 0, 2, False,
                               desktop->atom("WM_STATE"), &type, &format, &count, &remaining,
                               &data) != Success ||
            data == nullptr)
            return false;
        const bool isIconic = count >= 1 && *reinterpret_cast<const long*>(data) == IconicState;
        XFree(data);
        return isIconic;
    }

    bool shownAgain(::Window window) const {
        return x11test::waitUntil([&] { return desktop->viewable(window) && !iconic(window); });
    }

    ::Window palette = 0;
    ::Window editor = 0;
};

TEST_P(MinimisedWindows, ASecondStartShowsThemAgain) {
    ASSERT_TRUE(startWithTheEditorOpen()) << "no palette or no editor on screen";
    std::vector<::Window> minimised;
    if (GetParam().palette) minimised.push_back(palette);
    if (GetParam().editor) minimised.push_back(editor);
    for (::Window window : minimised) {
        minimise(window);
        ASSERT_TRUE(x11test::waitUntil([&] { return iconic(window); }))
            << "the window manager did not minimise it";
    }

    const pid_t second = startOther(QB_QUILLOBANKS_EXECUTABLE, {});
    const std::optional<int> status = waitForExitOf(second, 20s);
    ASSERT_TRUE(status.has_value()) << "the second start runs a copy of its own";
    std::erase(others, second);
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "status " << *status;
    EXPECT_TRUE(shownAgain(palette)) << "the palette stays minimised";
    EXPECT_TRUE(shownAgain(editor)) << "the editor stays minimised";
}

INSTANTIATE_TEST_SUITE_P(Cases, MinimisedWindows,
                         testing::Values(Minimised{"palette", true, false}, Minimised{"editor", false, true},
                                         Minimised{"both", true, true}),
                         [](const testing::TestParamInfo<Minimised>& info) { return info.param.which; });

} // namespace
} // namespace display
