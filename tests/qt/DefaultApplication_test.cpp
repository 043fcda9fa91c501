// Opening with the desktop's default application, with a stand-in for xdg-open on the PATH.
#include "AdoptedProcesses.h"
#include "QtSession.h"
#include "qt/DefaultApplication.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QString>
#include <QTimer>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

struct OpenerCase {
    const char* name;
    // The stand-in's shell code; none: there is no xdg-open at all.
    const char* opener;
    std::optional<OpeningFailure> failure;
};
void PrintTo(const OpenerCase& c, std::ostream* os) {
    *os << c.name;
}

class DefaultApplication : public QtTest, public testing::WithParamInterface<OpenerCase> {
  protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("qb-opener-" + std::to_string(getpid()));
        fs::create_directories(folder);
        if (GetParam().opener != nullptr) {
            // What it was asked to open and who its parent is, once it has started.
            std::ofstream(folder / "xdg-open")
                << "#!/bin/sh\nprintf '%s\\n' \"$1\" $PPID > '" << (folder / "asked.part").string()
                << "'\n/bin/mv '" << (folder / "asked.part").string() << "' '" << (folder / "asked").string()
                << "'\n"
                << GetParam().opener << "\n";
            fs::permissions(folder / "xdg-open", fs::perms::owner_all);
        }
        previousPath = std::getenv("PATH");
        setenv("PATH", folder.c_str(), 1);
    }
    void TearDown() override {
        setenv("PATH", previousPath.c_str(), 1);
        fs::remove_all(folder);
        QtTest::TearDown();
    }

    fs::path folder;
    std::string previousPath;
    AdoptedProcesses adopted;
};

// A failure later than the time given is the opening application's own end, not the opener's: never told.
// That nothing opens the target is told however late it comes (a loaded machine, a long search).
TEST_P(DefaultApplication, TellsWhatTheOpenerReportsAndLeavesTheApplicationsEndToItself) {
    const QString target = QStringLiteral("https://www.example.org/quillobanks/");
    std::vector<OpeningFailure> failures;
    const auto failed = [&](OpeningFailure f) {
        failures.push_back(f);
        // As a question would: a loop of its own, up for longer than the opener had to answer.
        QEventLoop alert;
        QTimer::singleShot(1500, &alert, &QEventLoop::quit);
        alert.exec();
    };
    openWithDefaultApplication(target, failed, 1s);
    EXPECT_TRUE(failures.empty()) << "never from inside the caller";
    if (GetParam().opener != nullptr) {
        ASSERT_TRUE(waitFor([&] { return fs::exists(folder / "asked"); }));
        std::ifstream asked(folder / "asked");
        std::string url;
        pid_t parent = 0;
        asked >> url >> parent;
        EXPECT_EQ(url, target.toStdString());
        EXPECT_NE(parent, getpid()) << "the opener is not the program's child: it neither waits for it nor "
                                       "ends it when it quits";
        // The copy that waits for the opener: once it has ended, all it had to say is in the report pipe.
        adopted.track(parent);
        ASSERT_TRUE(adopted.endOf(parent, 10s).has_value()) << "the opener's waiting copy did not end";
    } else if (GetParam().failure) {
        EXPECT_TRUE(waitFor([&] { return !failures.empty(); }));
    }
    // One more turn of the loop hears whatever is left in the pipe.
    QCoreApplication::processEvents();
    if (GetParam().failure) {
        EXPECT_EQ(failures, std::vector<OpeningFailure>{*GetParam().failure});
    } else {
        EXPECT_TRUE(failures.empty());
    }
}

// xdg-open: 1 a wrong call, 2 no such file, 3 no tool found to open it, 4 the opening failed.
INSTANTIATE_TEST_SUITE_P(
    Openers, DefaultApplication,
    testing::Values(
        OpenerCase{"opened", "exit 0", std::nullopt},
        OpenerCase{"no application for it", "exit 3", OpeningFailure::NoApplication},
        OpenerCase{"no opener", nullptr, OpeningFailure::NoApplication},
        OpenerCase{"the application failed", "exit 4", OpeningFailure::Failed},
        OpenerCase{"no such file", "exit 2", OpeningFailure::Failed},
        OpenerCase{"a wrong call", "exit 1", OpeningFailure::Failed},
        OpenerCase{"an application that ends later with an error", "/bin/sleep 2; exit 4", std::nullopt},
        OpenerCase{"nothing found, said late", "/bin/sleep 2; exit 3", OpeningFailure::NoApplication}));

} // namespace
