#include "DefaultApplication.h"

#include "Delivery.h"
#include "DetachedProcess.h"

namespace {
// xdg-open's exit codes: 1 a wrong call, 2 no such file, 3 no tool found to open the target, 4 the opening
// failed. An opener that could not be run is no tool either. A late answer is the opening application's own
// end, which is not told, unless the opener found none: that one only took long.
std::optional<OpeningFailure> failureOf(std::optional<int> exitCode, bool late) {
    if (!exitCode || *exitCode == 0) return std::nullopt;
    if (*exitCode == 3 || *exitCode == 127) return OpeningFailure::NoApplication;
    if (late) return std::nullopt;
    return OpeningFailure::Failed;
}
} // namespace

void openWithDefaultApplication(const QString& target, OpeningFailed failed,
                                std::chrono::milliseconds answerTime) {
    const auto started = std::chrono::steady_clock::now();
    startDetached(QStringLiteral("xdg-open"), {target},
                  [failed = std::move(failed), started, answerTime](std::optional<int> exitCode) {
                      const bool late = std::chrono::steady_clock::now() - started > answerTime;
                      const std::optional<OpeningFailure> failure = failureOf(exitCode, late);
                      if (failure && failed) deliver([&] { failed(*failure); });
                  });
}
