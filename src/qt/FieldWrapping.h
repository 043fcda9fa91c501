#pragma once
#include <QString>
#include <QTextOption>

// How a multi-line field wraps its text: where a line may break (at blanks, after hyphens...), as a
// reader expects. A text that runs longer than any line without such a place wraps anywhere instead:
// Qt would look for one over the rest of that run for each of its lines, at a cost that grows with the
// square of the run's length (a pasted hash, a base64 block, a long URL).
QTextOption::WrapMode fieldWrapping(const QString& text);
