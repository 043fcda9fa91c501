// The copy of the program that waits for a detached program, and what the detached program inherits.
#include "AdoptedProcesses.h"
#include "QtSession.h"
#include "qt/DetachedProcess.h"
#include "qt/QuitSignals.h"

#include <QString>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// When set, close_range fails as on a kernel that lacks it. Every call in this test program comes here.
static bool gCloseRangeMissing = false;

extern "C" int close_range(unsigned first, unsigned last, int flags) {
    if (gCloseRangeMissing) {
        errno = ENOSYS;
        return -1;
    }
    return static_cast<int>(syscall(SYS_close_range, first, last, flags));
}

namespace {

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A set of signals of /proc/<pid>/status ("SigBlk", "SigIgn"), without those below SIGRTMIN that the C
// library keeps for itself: no program can set them (make starts its commands with them ignored).
std::uint64_t SignalSet(pid_t pid, const std::string& name) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::uint64_t set = ~0ULL;
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(name + ":")) set = std::stoull(line.substr(name.size() + 1), nullptr, 16);
    for (int number = 32; number < SIGRTMIN; ++number)
        set &= ~(1ULL << (number - 1));
    return set;
}

class DetachedProcess : public QtTest {
  protected:
    void SetUp() override {
        char name[] = "/tmp/qb-detached-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        folder = name;
    }
    void TearDown() override {
        gCloseRangeMissing = false;
        adopted.reset();
        fs::remove_all(folder);
        QtTest::TearDown();
    }

    // A stand-in that notes its own pid and its parent's in "started", runs `then`, and takes its time.
    QString standIn(const std::string& then) {
        const fs::path script = folder / "opener";
        std::ofstream(script) << "#!/bin/sh\n"
                              << then << "\necho $$ $PPID > '" << (folder / "started.part").string()
                              << "'\n/bin/mv '" << (folder / "started.part").string() << "' '"
                              << (folder / "started").string() << "'\nexec /bin/sleep 60\n";
        fs::permissions(script, fs::perms::owner_all);
        return QString::fromStdString(script.string());
    }

    // The stand-in, once it runs as the sleep it ends in, and the copy that waits for it.
    struct Started {
        pid_t opener = 0, waiting = 0;
    };
    Started started() {
        Started s;
        if (!waitFor([&] { return fs::exists(folder / "started"); })) return s;
        std::istringstream(ReadFile(folder / "started")) >> s.opener >> s.waiting;
        adopted->track(s.opener);
        adopted->track(s.waiting);
        waitFor([&] { return ReadFile("/proc/" + std::to_string(s.opener) + "/comm") == "sleep\n"; });
        return s;
    }

    fs::path folder;
    std::optional<AdoptedProcesses> adopted{std::in_place};
};

// What the program has done with SIGTERM when it starts the detached program.
enum class Disposition { Handled, Blocked, Ignored };
constexpr const char* kDispositionNames[] = {"Handled", "Blocked", "Ignored"};

class TheWaitingCopy : public DetachedProcess, public testing::WithParamInterface<Disposition> {};

// At the session's end every process gets SIGTERM: the copy that waits ends with it, and the opened
// program starts with no signal blocked or ignored, whatever the program did with them.
TEST_P(TheWaitingCopy, EndsOnSigtermAndPassesNoSignalStateOn) {
    std::optional<QuitSignals> handled;
    sigset_t term, previousMask;
    sigemptyset(&term);
    sigaddset(&term, SIGTERM);
    struct sigaction previousAction {};
    switch (GetParam()) {
    case Disposition::Handled:
        handled.emplace([](int) {});
        break;
    case Disposition::Blocked:
        pthread_sigmask(SIG_BLOCK, &term, &previousMask);
        break;
    case Disposition::Ignored: {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigaction(SIGTERM, &ignore, &previousAction);
        break;
    }
    }
    startDetached(standIn(""), {}, nullptr);
    const Started s = started();
    switch (GetParam()) {
    case Disposition::Handled:
        handled.reset();
        break;
    case Disposition::Blocked:
        pthread_sigmask(SIG_SETMASK, &previousMask, nullptr);
        break;
    case Disposition::Ignored:
        sigaction(SIGTERM, &previousAction, nullptr);
        break;
    }
    ASSERT_GT(s.waiting, 0) << "the stand-in did not start";

    EXPECT_EQ(SignalSet(s.opener, "SigBlk"), 0u);
    EXPECT_EQ(SignalSet(s.opener, "SigIgn"), 0u);
    kill(s.waiting, SIGTERM);
    const std::optional<int> end = adopted->endOf(s.waiting);
    ASSERT_TRUE(end.has_value()) << "the waiting copy outlives SIGTERM";
    EXPECT_TRUE(WIFSIGNALED(*end) && WTERMSIG(*end) == SIGTERM);
    EXPECT_EQ(kill(s.opener, 0), 0) << "the opened program goes on";
}

INSTANTIATE_TEST_SUITE_P(Sigterm, TheWaitingCopy,
                         testing::Values(Disposition::Handled, Disposition::Blocked, Disposition::Ignored),
                         [](const auto& info) { return std::string(kDispositionNames[int(info.param)]); });

// A descriptor the program left open across exec (its own are close-on-exec) reaches neither the waiting
// copy nor the opened program, also where the system has no close_range.
class InheritedDescriptors : public DetachedProcess, public testing::WithParamInterface<bool> {};

TEST_P(InheritedDescriptors, AreOnlyTheStandardOnes) {
    gCloseRangeMissing = GetParam();
    constexpr int kLeft = 100;
    ASSERT_EQ(dup2(STDERR_FILENO, kLeft), kLeft);
    startDetached(standIn("ls /proc/$$/fd /proc/$PPID/fd > '" + (folder / "descriptors").string() + "'"), {},
                  nullptr);
    const Started s = started();
    close(kLeft);
    ASSERT_GT(s.waiting, 0) << "the stand-in did not start";

    const std::string listing = ReadFile(folder / "descriptors");
    std::istringstream lines(listing);
    std::vector<std::string> open;
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && line.find(':') == std::string::npos) open.push_back(line);
    const std::string left = std::to_string(kLeft);
    EXPECT_EQ(std::ranges::count(open, left), 0) << listing;
}

INSTANTIATE_TEST_SUITE_P(CloseRange, InheritedDescriptors, testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Missing" : "Present"); });

} // namespace
