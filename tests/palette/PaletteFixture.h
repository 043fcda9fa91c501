#pragma once
#include "palette/FPR.h"
#include "shell/Pictures.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <unistd.h>

// The headless platform, the repository's pictures and an empty Preferences folder of its own.
class PaletteTest : public ::testing::Test {
  protected:
    PaletteTest() {
        if (const char* old = std::getenv("XDG_CONFIG_HOME")) oldConfigHome_ = old;
        // A parameterised test's name ends in "/" and its number: one folder, not two.
        std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::ranges::replace(test, '/', '-');
        prefs_ =
            std::filesystem::temp_directory_path() / ("qb-palette-" + std::to_string(getpid()) + "-" + test);
        std::filesystem::create_directories(prefs_);
        setenv("XDG_CONFIG_HOME", prefs_.c_str(), 1);
        const auto repository = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
        UsePictureFolder(FolderItem(repository / "resources" / "pictures"));
    }
    ~PaletteTest() override {
        UsePictureFolder(std::nullopt);
        oldConfigHome_ ? setenv("XDG_CONFIG_HOME", oldConfigHome_->c_str(), 1) : unsetenv("XDG_CONFIG_HOME");
        std::filesystem::remove_all(prefs_);
    }

    Harness harness;

  private:
    std::filesystem::path prefs_;
    std::optional<std::string> oldConfigHome_;
};

// The form as CreateControls leaves it, before the Open event has drawn anything.
class FormTest : public PaletteTest {
  protected:
    FormTest() {
        form.Layout();
        form.CreateControls();
    }
    FPR form;
};
