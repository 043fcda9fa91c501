// A preference file kept as a link into another folder, as dotfile managers keep it: the program's changes
// reach the linked file, and the link stays a link.
#include "ChangeOnDisplay.h"

namespace display {
namespace {

class LinkedStore : public ChangeOnDisplay {};

TEST_F(LinkedStore, ChangesReachTheLinkedFileAndTheLinkStays) {
    const fs::path linked = root / "dotfiles/quillobanks/prefs";
    fs::create_directories(linked.parent_path());
    std::ofstream(linked, std::ios::binary) << Stored(LockedColourThree());
    const fs::path link = "../dotfiles/quillobanks/prefs";
    fs::create_symlink(link, preferenceFile());

    const ::Window palette = startShowingEightRows();
    ASSERT_NE(palette, 0u) << "no palette on screen";
    ASSERT_TRUE(unlockAndShowColourFive(palette)) << "colour 5 is not shown";
    closeBox(palette);
    const std::optional<int> status = waitForExit();
    ASSERT_TRUE(status.has_value()) << "still running after the close";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "status " << *status;

    ASSERT_TRUE(fs::is_symlink(preferenceFile())) << "the link was replaced";
    EXPECT_EQ(fs::read_symlink(preferenceFile()), link);
    EXPECT_TRUE(SameBytes(ReadFile(linked), Stored(unlockedOnColourFive())));
    EXPECT_EQ(std::distance(fs::directory_iterator(linked.parent_path()), {}), 1)
        << "a temporary file stayed";
    EXPECT_EQ(preferenceFolderNames(), (std::vector<std::string>{"Quillobanks2prefs"}));
}

} // namespace
} // namespace display
