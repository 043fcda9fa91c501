#pragma once
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// How a detached program ended: its exit code, or nothing when a signal ended it. A program that could not
// be started ends with 127, as a shell says of a command it cannot run.
using DetachedEnd = std::function<void(std::optional<int> exitCode)>;

// Starts `program` (looked for on the PATH) in a session of its own, as a process that the system adopts:
// the program neither waits for it nor ends it when it quits, and it inherits no open file but the standard
// ones and no signal handled, ignored or blocked. A copy of this program, with those signals at their
// defaults too, waits for it to tell how it ended: `ended` is called from the event loop, never from inside
// this call, when it ends, however late.
void startDetached(const QString& program, const QStringList& arguments, DetachedEnd ended);
