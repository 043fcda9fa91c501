#pragma once
#include "palette/FPR.h"
#include "shell/FAccueil.h"
#include "shell/quillobanks.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

// The main program started on the headless platform, its preference file in a folder of its own.
class ShellProgram : public testing::Test {
  protected:
    ShellProgram() {
        std::filesystem::create_directories(prefs);
        if (const char* old = std::getenv("XDG_CONFIG_HOME")) oldConfigHome = old;
        setenv("XDG_CONFIG_HOME", prefs.c_str(), 1);
    }
    ~ShellProgram() override {
        stop();
        oldConfigHome ? setenv("XDG_CONFIG_HOME", oldConfigHome->c_str(), 1) : unsetenv("XDG_CONFIG_HOME");
        std::filesystem::remove_all(prefs);
    }

    // Start-up up to the loop; `loaded` runs once the palette has opened. Nothing of the loop yet.
    void startUp(const std::function<void(FPR&)>& loaded = {}) {
        harness.emplace();
        app.emplace();
        app->start([&] {
            FPR& palette = FPR::instance();
            if (loaded) loaded(palette);
        });
    }
    // Start-up and the loop's first turn, which raises the application's Open.
    void start(const std::function<void(FPR&)>& loaded = {}) {
        startUp(loaded);
        h().turn();
    }
    // The end of a run without a quit; the next start is a new run.
    void stop() {
        app.reset();
        harness.reset();
    }

    Harness& h() { return *harness; }
    FPR& palette() { return FPR::instance(); }
    FAccueil& welcome() { return FAccueil::instance(); }
    const std::vector<HeadlessPlatform::ScriptRun>& scripts() { return h().platform().scripts; }
    int scriptRuns(int id) {
        int runs = 0;
        for (const auto& run : scripts())
            runs += run.id == id;
        return runs;
    }

    static constexpr int ActiverAppScript = 168;
    static constexpr int MasquerScript = 170;

    std::filesystem::path prefs =
        std::filesystem::temp_directory_path() / ("qb-shell-prefs-" + std::to_string(getpid()));
    std::optional<std::string> oldConfigHome;
    std::optional<Harness> harness;
    std::optional<quillobanks> app;
};
