/*
 * Checks how picture getters load from the folder given to UsePictureFolder. A picture once read
 * is kept for the rest of the run, while a missing one is looked for again at each call. Each test
 * points the getters at a temporary folder and copies a picture from the source tree into it under
 * the wanted name. TearDown resets the folder setting and deletes the folder.
 */
#include "shell/Pictures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Pictures are kept for the whole run, so each test here uses getters that no other test loads.
class PictureFolder : public testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(folder);
        UsePictureFolder(FolderItem(folder));
    }
    void TearDown() override {
        UsePictureFolder(std::nullopt);
        fs::remove_all(folder);
    }
    void put(const std::string& name) {
        fs::copy_file(fs::path(__FILE__).parent_path().parent_path().parent_path() / "resources" /
                          "pictures" / "pointe1.png",
                      folder / name, fs::copy_options::overwrite_existing);
    }

    // The process id in the name keeps concurrent test runs from sharing one folder.
    fs::path folder = fs::temp_directory_path() / ("qb-pictures-" + std::to_string(getpid()));
};

TEST_F(PictureFolder, KeepsTheFirstPictureReadEvenWhenTheFileGoesAway) {
    put("pointe1.png");
    const auto first = pointe1();
    ASSERT_NE(first, nullptr);
    fs::remove(folder / "pointe1.png");
    // The getter gives back the same pointer after the file is deleted, so nothing is read from
    // disk again.
    EXPECT_EQ(pointe1(), first);
}

TEST_F(PictureFolder, TriesAMissingPictureAgainAtEachUse) {
    put("MiniB2.png");
    EXPECT_EQ(MiniB2(), nullptr) << "the hide button's file name holds a blank";
    EXPECT_EQ(MiniB2(), nullptr);
    put("MiniB 2.png");
    const auto loaded = MiniB2();
    ASSERT_NE(loaded, nullptr);
    // Once found, the picture is kept, and the same pointer comes back.
    EXPECT_EQ(MiniB2(), loaded);
}

} // namespace
