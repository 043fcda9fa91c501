// A user who types on and on without a pause: what was typed a moment ago is on disk all the same, so a kill
// in the middle of the typing loses only the last letters.
#include "TypingInTheEditor.h"

#include <optional>

namespace display {
namespace {

class SteadyTyping : public TypingInTheEditor {};

TEST_F(SteadyTyping, WhatWasTypedReachesTheDiskWhileTheTypingGoesOn) {
    ASSERT_NE(startTyping(), 0u) << "no editor on screen whose text field takes letters";
    std::string typed = *textOnDisk();

    // A letter every fifth of the save's delay (1.5 s), on and on: a program that puts the write off at each
    // change never writes while the user types. Once a later letter is on disk, the kill.
    constexpr auto pace = 300ms;
    const std::size_t firstSaved = typed.size();
    bool savedWhileTyping = false;
    for (int n = 0; n < 100 && !savedWhileTyping; ++n) {
        const char letter = static_cast<char>('b' + n % 25);
        typeKey(XK_a + (letter - 'a'));
        typed += letter;
        savedWhileTyping =
            x11test::waitUntil([&] { return textOnDisk().value_or("").size() > firstSaved; }, pace);
    }
    kill(program, SIGKILL);
    ASSERT_TRUE(waitForExit().has_value());
    EXPECT_TRUE(savedWhileTyping)
        << "nothing typed after the first letter reached the disk while the typing went on";

    const std::optional<std::string> saved = textOnDisk();
    ASSERT_TRUE(saved.has_value());
    EXPECT_GT(saved->size(), firstSaved) << "on disk: \"" << *saved << "\"";
    EXPECT_TRUE(typed.starts_with(*saved)) << "on disk: \"" << *saved << "\"";
}

} // namespace
} // namespace display
