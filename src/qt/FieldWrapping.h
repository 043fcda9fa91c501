#pragma once
#include <QString>
#include <QTextOption>

#include <functional>
#include <vector>

// How a multi-line field wraps its text: where a line may break (at blanks, after hyphens...), as a
// reader expects. A text that runs longer than any line without such a place wraps anywhere instead:
// Qt would look for one over the rest of that run for each of its lines, at a cost that grows with the
// square of the run's length (a pasted hash, a base64 block, a long URL).
//
// Kept up to date change by change, it looks only at the text around each change: a key costs as much
// in a text of megabytes as in a short one. It keeps a stretch of each long run, so that it knows when the
// last one goes.
class FieldWrapping {
  public:
    // The text between two of its positions, as it is now.
    using Reader = std::function<QString(qsizetype from, qsizetype to)>;

    // For an empty text.
    FieldWrapping() = default;
    // For a whole text.
    explicit FieldWrapping(QStringView text);

    // At `position`, `removed` characters gave way to `added`, as a text document tells it; the text is now
    // `length` long.
    void change(qsizetype position, qsizetype removed, qsizetype added, qsizetype length, const Reader& read);

    QTextOption::WrapMode mode() const;

  private:
    struct Stretch {
        qsizetype start;
        qsizetype end;
    };

    // Stretches of the long runs, longer than any line, in order: one at least in each long run.
    std::vector<Stretch> longRuns_;
    qsizetype length_ = 0;
};
