// DISPLAY naming a screen that its X server lacks is a display that cannot be opened: told in one line,
// before Qt would abort.
#include "ProgramOnDisplay.h"

namespace display {
namespace {

class NoSuchScreen : public ProgramOnDisplay {};

TEST_F(NoSuchScreen, IsToldInOneLineAndTheProgramEndsWithStatusOne) {
    const std::string missing = server->name() + ".1";
    const pid_t start = startOther(QB_QUILLOBANKS_EXECUTABLE, {}, missing, root / "errors");
    const std::optional<int> status = waitForExitOf(start);
    ASSERT_TRUE(status.has_value()) << "still running";
    const std::string errors = ReadFile(root / "errors");
    ASSERT_TRUE(WIFEXITED(*status)) << "ended by signal " << WTERMSIG(*status) << ":\n" << errors;
    EXPECT_EQ(WEXITSTATUS(*status), 1);
    EXPECT_EQ(errors.find('\n'), errors.size() - 1) << errors;
    EXPECT_NE(errors.find(missing), std::string::npos) << errors;
    EXPECT_TRUE(preferenceFolderNames().empty());
}

} // namespace
} // namespace display
