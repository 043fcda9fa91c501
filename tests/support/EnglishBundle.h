#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <unistd.h>

// This test program again, as the executable of a bundle whose Resources hold the English catalogue, started
// under an English locale unless the test names other locale variables: there the programs speak English, as
// they do for an English user. A test that holds in both languages runs once here, in French, and once more
// there.
namespace english_bundle {

inline constexpr const char* kMarker = "QB_IN_ENGLISH_BUNDLE";

// Whether this process is the English copy.
inline bool Inside() {
    return std::getenv(kMarker) != nullptr;
}

// Runs the current test in the English copy, whose catalogue is `sourceRoot`/resources/lang/en.txt, with
// the locale variables `locale` alone set; its failures come back with its output.
inline ::testing::AssertionResult RunCurrentTest(const std::filesystem::path& sourceRoot,
                                                 const std::string& locale = "LANG=en_GB.UTF-8") {
    namespace fs = std::filesystem;
    const fs::path self = fs::read_symlink("/proc/self/exe");
    const fs::path bundle =
        self.parent_path() / (self.filename().string() + "-en-" + std::to_string(getpid()) + ".app");
    const fs::path executable = bundle / "Contents" / "MacOS" / self.filename();
    const fs::path lang = bundle / "Contents" / "Resources" / "lang";
    fs::create_directories(executable.parent_path());
    fs::create_directories(lang);
    fs::copy_file(sourceRoot / "resources" / "lang" / "en.txt", lang / "en.txt");
    std::error_code linked;
    fs::create_hard_link(self, executable, linked);
    if (linked) fs::copy_file(self, executable);

    const ::testing::TestInfo& test = *::testing::UnitTest::GetInstance()->current_test_info();
    const fs::path log = bundle / "run.log";
    const std::string command = "env -u LC_ALL -u LC_MESSAGES -u LANG -u LANGUAGE " + locale + " " +
                                std::string(kMarker) + "=1 '" + executable.string() +
                                "' '--gtest_filter=" + test.test_suite_name() + "." + test.name() + "' > '" +
                                log.string() + "' 2>&1";
    const int status = std::system(command.c_str());
    std::stringstream output;
    output << std::ifstream(log).rdbuf();
    fs::remove_all(bundle);
    if (status == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "in English:\n" << output.str();
}

} // namespace english_bundle
