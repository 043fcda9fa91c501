// A user who types on and on without a pause: what was typed a moment ago is on disk all the same, so a kill
// in the middle of the typing loses only the last letters.
#include "PreparedStore.h"
#include "ProgramOnDisplay.h"
#include "store/PreferenceFormat.h"

#include <X11/keysym.h>

#include <optional>
#include <thread>
#include <vector>

namespace display {
namespace {

constexpr int kEmptyRow = 3;

class SteadyTyping : public ProgramOnDisplay {};

TEST_F(SteadyTyping, AKillFindsOnDiskWhatWasTypedMoreThanTwoSecondsBefore) {
    PlateStore store = LockedColourThree();
    store.Etatcadenas[3] = 0;
    const ::Window palette = startWith(store);
    ASSERT_NE(palette, 0u) << "no palette on screen";
    ASSERT_TRUE(x11test::waitUntil([&] { return contentOf(palette).height == 8 * 30 + 40; }));
    const ::Window editor = openEditorOn(palette, kEmptyRow);
    ASSERT_NE(editor, 0u) << "no editor on screen";
    const auto textOnDisk = [&]() -> std::optional<std::string> {
        BinaryReader file(ReadFile(preferenceFile()));
        PlateStore saved = NewStore();
        if (DecodePreferences(file, saved) != std::nullopt) return std::nullopt;
        return saved.texteacopier[kFirstRecordOfColourThree + kEmptyRow];
    };
    // The first letter once the text field has the keyboard: it is on disk by itself.
    clickAt(editor, 200, 120);
    ASSERT_TRUE(x11test::waitUntil([&] {
        typeKey(XK_a);
        return x11test::waitUntil([&] { return !textOnDisk().value_or("").empty(); }, 3s);
    }, 10s)) << "the text field takes no letter";
    std::string typed = *textOnDisk();

    // A letter every half second for eight seconds, then the kill.
    using Clock = std::chrono::steady_clock;
    std::vector<Clock::time_point> typedAt;
    for (int n = 1; n <= 16; ++n) {
        typeKey(XK_a + n);
        typed += static_cast<char>('a' + n);
        typedAt.push_back(Clock::now());
        std::this_thread::sleep_for(500ms);
    }
    const Clock::time_point killedAt = Clock::now();
    kill(program, SIGKILL);
    ASSERT_TRUE(waitForExit().has_value());

    const std::optional<std::string> saved = textOnDisk();
    ASSERT_TRUE(saved.has_value());
    const std::string& onDisk = *saved;
    // About two seconds; half a second more for a loaded machine.
    const auto longBefore =
        1 + std::ranges::count_if(typedAt, [&](Clock::time_point t) { return killedAt - t > 2500ms; });
    EXPECT_TRUE(typed.starts_with(onDisk)) << onDisk;
    EXPECT_GE(static_cast<long>(onDisk.size()), longBefore) << "on disk: \"" << onDisk << "\"";
}

} // namespace
} // namespace display
