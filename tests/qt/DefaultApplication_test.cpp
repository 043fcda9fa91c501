// Opening with the desktop's default application, with a stand-in for xdg-open on the PATH.
#include "QtSession.h"
#include "qt/DefaultApplication.h"

#include <QString>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

struct OpenerCase {
    const char* name;
    // The stand-in's shell code; none: there is no xdg-open at all.
    const char* opener;
    bool failed;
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
            std::ofstream(folder / "xdg-open")
                << "#!/bin/sh\nprintf %s \"$1\" > '" << (folder / "asked").string() << "'\n"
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
};

TEST_P(DefaultApplication, SaysSoOnlyWhenNothingCouldOpenTheTarget) {
    const QString target = QStringLiteral("https://www.example.org/quillobanks/");
    int failures = 0;
    openWithDefaultApplication(target, [&] { ++failures; });
    EXPECT_EQ(failures, 0) << "never from inside the caller";
    if (GetParam().opener != nullptr) {
        EXPECT_TRUE(waitFor([&] { return fs::exists(folder / "asked"); }));
        std::ifstream asked(folder / "asked");
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(asked), {}), target.toStdString());
    }
    if (GetParam().failed)
        EXPECT_TRUE(waitFor([&] { return failures == 1; }));
    else
        settle(500);
    EXPECT_EQ(failures, GetParam().failed ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Openers, DefaultApplication,
                         testing::Values(OpenerCase{"opened", "exit 0", false},
                                         OpenerCase{"no application for it", "exit 3", true},
                                         OpenerCase{"the application failed", "exit 4", true},
                                         OpenerCase{"no opener", nullptr, true}));

} // namespace
