#include "DefaultApplication.h"

#include "Delivery.h"
#include "DetachedProcess.h"

namespace {
// xdg-open's exit codes: 1 a wrong call, 2 no such file, 3 no tool found to open the target, 4 the opening
// failed. An opener that could not be run is no tool either.
std::optional<OpeningFailure> failureOf(std::optional<int> exitCode) {
    if (!exitCode || *exitCode == 0) return std::nullopt;
    if (*exitCode == 3 || *exitCode == 127) return OpeningFailure::NoApplication;
    return OpeningFailure::Failed;
}
} // namespace

void openWithDefaultApplication(const QString& target, OpeningFailed failed,
                                std::chrono::milliseconds answerTime) {
    startDetached(QStringLiteral("xdg-open"), {target}, answerTime,
                  [failed = std::move(failed)](std::optional<int> exitCode) {
                      const std::optional<OpeningFailure> failure = failureOf(exitCode);
                      if (failure && failed) deliver([&] { failed(*failure); });
                  });
}
