#pragma once
#include "framework/Platform.h"

#include <QString>

#include <chrono>

// How long the opener has to say that the opening failed. Without a desktop environment xdg-open runs the
// opening application itself and waits for it: a failure it reports later is that application's end.
inline constexpr std::chrono::milliseconds kOpenerAnswerTime{5000};

// Opens a URL or a file with the desktop's default application (xdg-open), in a process that the program
// neither waits for nor ends. `failed` is delivered as an event of its own when there is no opener, when the
// opener reports, however late, that nothing opens the target, or when it reports within `answerTime` that
// the opening failed.
void openWithDefaultApplication(const QString& target, OpeningFailed failed,
                                std::chrono::milliseconds answerTime = kOpenerAnswerTime);
