// Both programs started where there is no X display to run on (from a shell without X, a launcher with a
// stale DISPLAY): each says so in one line and ends with status 1, leaving nothing behind.
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// name must appear in the program's error line; executable is the path handed to execl.
struct Program {
    const char* name;
    const char* executable;
};

// The display a start is given: `display` unset when empty; `named` is what its line must name.
struct Surroundings {
    const char* name;
    std::optional<std::string> display;
    std::string named;
    // Left empty, QT_QPA_PLATFORM is unset in the child; otherwise it is set to this value.
    std::optional<std::string> platform{};
};

// GoogleTest calls these to print a parameter, so failures name the case instead of dumping bytes.
void PrintTo(const Program& program, std::ostream* os) {
    *os << program.name;
}
void PrintTo(const Surroundings& surroundings, std::ostream* os) {
    *os << surroundings.name;
}

// A display number at which no X server runs.
std::string displayWithoutServer() {
    // Starts at 900 and counts up until neither the X socket nor the lock file for that number
    // exists, for example returning ":900". Each call scans afresh, so a case's display and its
    // named text agree only while those files do not change between the calls.
    for (int number = 900;; ++number) {
        const std::string n = std::to_string(number);
        if (!fs::exists("/tmp/.X11-unix/X" + n) && !fs::exists("/tmp/.X" + n + "-lock")) return ":" + n;
    }
}

std::string readFile(const fs::path& path) {
    // Reads the whole file as bytes; a file that cannot be opened yields an empty string.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool emptyFolder(const fs::path& folder) {
    // is_directory is checked first, so a missing folder gives false rather than reaching is_empty
    // on a path that does not exist.
    return fs::is_directory(folder) && fs::is_empty(folder);
}

class NoDisplay : public testing::TestWithParam<std::tuple<Program, Surroundings>> {
  protected:
    void SetUp() override {
        // mkdtemp rewrites the XXXXXX in place, so the template must be a writable array.
        char name[] = "/tmp/qb-nodisplay-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        root = name;
        // These four folders become HOME, XDG_CONFIG_HOME, the working directory and
        // XDG_RUNTIME_DIR; the test later requires each to stay empty.
        for (const char* folder : {"home", "config", "current", "runtime"})
            fs::create_directories(root / folder);
        // Restricts the runtime folder to its owner (0700), the mode the XDG runtime-directory
        // convention asks for.
        fs::permissions(root / "runtime", fs::perms::owner_all, fs::perm_options::replace);
    }
    void TearDown() override { fs::remove_all(root); }

    // The program's exit status, its errors in `errors`; nothing when it did not end within the time.
    std::optional<int> run(const char* executable, const Surroundings& surroundings) const {
        const pid_t child = fork();
        if (child == 0) {
            // Only this descriptor carries O_CLOEXEC. The copy dup2 makes on stderr does not, so
            // it survives execl and captures the program's error output.
            const int errors =
                open((root / "errors").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
            if (errors < 0 || dup2(errors, STDERR_FILENO) < 0 || chdir((root / "current").c_str()) != 0)
                _exit(126);
            // An unset optional removes DISPLAY; an empty string sets it to the empty value.
            surroundings.display ? setenv("DISPLAY", surroundings.display->c_str(), 1) : unsetenv("DISPLAY");
            surroundings.platform ? setenv("QT_QPA_PLATFORM", surroundings.platform->c_str(), 1)
                                  : unsetenv("QT_QPA_PLATFORM");
            // Removes WAYLAND_DISPLAY so the caller's environment cannot supply a Wayland display.
            unsetenv("WAYLAND_DISPLAY");
            setenv("HOME", (root / "home").c_str(), 1);
            setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
            setenv("XDG_RUNTIME_DIR", (root / "runtime").c_str(), 1);
            setenv("LC_ALL", "C.UTF-8", 1);
            // The suppressions path is a build-time string literal joined to the prefix at compile
            // time.
            setenv("LSAN_OPTIONS", "suppressions=" QB_TOOLKIT_LEAK_SUPPRESSIONS, 1);
            execl(executable, executable, static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = -1;
        // Polls without blocking every 50 ms for up to 20 s, about 400 polls, and returns the raw
        // wait status.
        for (auto waited = 0ms; waited < 20s; waited += 50ms) {
            if (waitpid(child, &status, WNOHANG) == child) return status;
            std::this_thread::sleep_for(50ms);
        }
        // On timeout the child is killed and reaped so it leaves no zombie; the caller sees
        // nullopt.
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        return std::nullopt;
    }

    fs::path root;
};

TEST_P(NoDisplay, OneLineSaysSoAndTheProgramEndsWithStatusOneLeavingNothing) {
    const auto& [program, surroundings] = GetParam();
    const std::optional<int> status = run(program.executable, surroundings);
    ASSERT_TRUE(status.has_value()) << "still running";
    const std::string errors = readFile(root / "errors");
    // A signal death is reported with its number and the captured output.
    ASSERT_TRUE(WIFEXITED(*status)) << "ended by signal " << WTERMSIG(*status) << ":\n" << errors;
    EXPECT_EQ(WEXITSTATUS(*status), 1) << errors;

    ASSERT_FALSE(errors.empty());
    // Exactly one line means the first newline is the last character: for "x\n", find gives 1 and
    // size - 1 is 1.
    EXPECT_EQ(errors.find('\n'), errors.size() - 1) << "one line:\n" << errors;
    EXPECT_NE(errors.find(surroundings.named), std::string::npos) << errors;
    EXPECT_NE(errors.find(program.name), std::string::npos) << errors;

    for (const char* folder : {"home", "config", "current", "runtime"})
        EXPECT_TRUE(emptyFolder(root / folder)) << folder;
}

// The executable paths come from build-time macros.
const Program programs[] = {{"Quillobanks", QB_QUILLOBANKS_EXECUTABLE},
                            {"Cleanslate", QB_CLEANSLATE_EXECUTABLE}};

// Two programs times seven surroundings give 14 cases.
INSTANTIATE_TEST_SUITE_P(
    Table, NoDisplay,
    testing::Combine(
        testing::ValuesIn(programs),
        testing::Values(Surroundings{"DisplayUnset", std::nullopt, "DISPLAY"},
                        Surroundings{"DisplayEmpty", "", "DISPLAY"},
                        Surroundings{"NoServerThere", displayWithoutServer(), displayWithoutServer()},
                        Surroundings{"NoServerOnThatScreen", displayWithoutServer() + ".0",
                                     displayWithoutServer() + ".0"},
                        Surroundings{"Garbled", "écran 3", "écran 3"},
                        Surroundings{"NoNumber", "localhost:", "localhost:"},
                        // The program runs on X11 whatever platform Qt is asked for.
                        Surroundings{"AnotherPlatformAsked", std::nullopt, "DISPLAY", "offscreen"})),
    [](const testing::TestParamInfo<NoDisplay::ParamType>& info) {
        // Names each case program_surroundings, for example Quillobanks_DisplayUnset.
        return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

} // namespace
