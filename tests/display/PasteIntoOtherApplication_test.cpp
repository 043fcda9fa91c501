// The program's main road on a real display: a click on a plate types its text into the application
// that has the keyboard focus, which keeps it.
#include "ProgramOnDisplay.h"

namespace display {
namespace {

class PasteIntoOtherApplication : public ProgramOnDisplay {};

TEST_F(PasteIntoOtherApplication, AClickOnAPlateTypesItsTextWhereTheFocusIs) {
    PlateStore store = FirstStartStore();
    store.NePas = true;
    store.nom[1] = "Adresse";
    store.texteacopier[1] = "Caf\xC3\xA9 cr\xC3\xA8me\r2 rue du Four";
    prepare(store);
    launch();
    const ::Window palette = waitForPalette();
    ASSERT_NE(palette, 0u) << "no palette on screen";

    const fs::path inbox = root / "target";
    fs::create_directories(inbox);
    const pid_t target = startOther(QB_PASTE_TARGET_EXECUTABLE, {inbox.string()});
    ::Window targetWindow = 0;
    ASSERT_TRUE(x11test::waitUntil([&] {
        const auto shown = shownWindowsOf(target);
        targetWindow = shown.empty() ? 0 : shown.front();
        return targetWindow != 0;
    }));
    ASSERT_TRUE(desktop->activate(targetWindow));
    ASSERT_TRUE(x11test::waitUntil([&] { return ReadFile(inbox / "focus").ends_with("in\n"); }));
    const std::string focusBefore = ReadFile(inbox / "focus");

    clickAt(palette, 95, 50);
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

} // namespace
} // namespace display
