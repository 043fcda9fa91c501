// A first start on a real display: the palette with the Welcome sheet, then a quit that saves.
#include "ProgramOnDisplay.h"

namespace display {
namespace {

class FirstStart : public ProgramOnDisplay {};

TEST_F(FirstStart, ShowsTheWelcomeSheetThenSavesTheFirstStartContentsOnQuit) {
    launch();
    const ::Window palette = waitForPalette();
    ASSERT_NE(palette, 0u) << "no palette on screen";
    const ContentArea paletteArea = contentOf(palette);
    EXPECT_EQ(paletteArea.width, 220);
    EXPECT_EQ(paletteArea.height, 6 * 30 + 40);

    ::Window sheet = 0;
    ASSERT_TRUE(x11test::waitUntil([&] {
        for (::Window window : shownWindowsOf(program))
            if (window != palette) sheet = window;
        return sheet != 0;
    }));
    // Attached: centred on the palette's top edge, once the window manager has placed the palette.
    const auto attached = [&] {
        const ContentArea area = contentOf(sheet);
        return area.top == paletteArea.top && area.left == paletteArea.left + (220 - 190) / 2;
    };
    EXPECT_TRUE(x11test::waitUntil(attached));
    const ContentArea sheetArea = contentOf(sheet);
    EXPECT_EQ(sheetArea.width, 190);
    EXPECT_EQ(sheetArea.height, 350);
    EXPECT_EQ(sheetArea.top, paletteArea.top);
    EXPECT_EQ(sheetArea.left, paletteArea.left + (220 - 190) / 2);

    // Only OK puts it away: the window manager's close (Alt+F4) leaves it up, and with it the question
    // that holds back the quit.
    closeBox(sheet);
    ASSERT_TRUE(caughtUp(palette)) << "the program does not answer";
    EXPECT_TRUE(desktop->viewable(sheet)) << "closed from outside";

    // The sheet holds the keys, so Return presses its default button, OK.
    ASSERT_TRUE(x11test::waitUntil([&] { return desktop->focus() == sheet; }));
    typeKey(XK_Return);
    EXPECT_TRUE(x11test::waitUntil([&] { return !desktop->viewable(sheet); })) << "the sheet is still up";
    EXPECT_TRUE(desktop->viewable(palette));

    kill(program, SIGTERM);
    const std::optional<int> status = waitForExit();
    ASSERT_TRUE(status.has_value()) << "still running after the quit request";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "status " << *status;

    const std::string saved = ReadFile(preferenceFile());
    const std::string firstStart = Stored(FirstStartStore());
    EXPECT_EQ(saved.size(), firstStart.size());
    BinaryReader file(saved);
    PlateStore decoded = NewStore();
    ASSERT_EQ(DecodePreferences(file, decoded), std::nullopt);
    EXPECT_TRUE(SameBytes(Stored(decoded), firstStart));
}

} // namespace
} // namespace display
