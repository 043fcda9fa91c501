#include "FieldWrapping.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace {
// Wider than any line a field shows, so that such a run was broken anywhere already; short enough
// that looking over it for each line costs next to nothing.
constexpr qsizetype longestRunWrappedAtBreaks = 1000;
// How far from a change the places where a line may break can move: the rules look at a few characters
// on either side (the blanks after an opening bracket, the digits of a number).
constexpr qsizetype breakContext = 64;
// Read on either side of a change: the context of the breaks it may move, then more than the longest run
// wrapped at breaks, then the context that the end of what was read cuts off.
constexpr qsizetype reach = longestRunWrappedAtBreaks + 2 * breakContext;

// The places where a line may break in `text`, its start and end included, counted from `offset`. Each
// paragraph is looked at on its own, as Qt lays it out: the rule for numbers reaches across a paragraph
// separator. Should the finder stop short of a paragraph's end, the rest is one run; wrapping anywhere is
// the safe side.
std::vector<qsizetype> breaksIn(QStringView text, qsizetype offset) {
    std::vector<qsizetype> breaks{offset};
    const auto breakAt = [&](qsizetype at) {
        if (offset + at > breaks.back()) breaks.push_back(offset + at);
    };
    qsizetype start = 0;
    for (const QStringView paragraph : QStringTokenizer(text, QChar(QChar::ParagraphSeparator))) {
        QTextBoundaryFinder finder(QTextBoundaryFinder::Line, paragraph);
        // The finder gives -1 past the end, and from a text it could not take: only a place further on
        // goes on.
        for (qsizetype at = 0; at < paragraph.size();) {
            const qsizetype next = finder.toNextBoundary();
            if (next <= at) break;
            at = std::min(next, paragraph.size());
            breakAt(start + at);
        }
        breakAt(start + paragraph.size());
        start = std::min(text.size(), start + paragraph.size() + 1);
        breakAt(start);
    }
    return breaks;
}
} // namespace

FieldWrapping::FieldWrapping(QStringView text) {
    change(0, 0, text.size(), text.size(),
           [text](qsizetype from, qsizetype to) { return text.sliced(from, to - from).toString(); });
}

void FieldWrapping::change(qsizetype position, qsizetype removed, qsizetype added, qsizetype length,
                           const Reader& read) {
    // Qt's counts are loose: the document's closing paragraph separator comes and goes in them. Like Qt's
    // own layout, this takes all it is told was removed or added as changed; the lengths tell how far the
    // text after the change moved.
    const qsizetype shift = length - length_;
    position = std::clamp<qsizetype>(position, 0, std::min(length, length_));
    const qsizetype changeEnd =
        position + std::clamp(removed + added, std::max<qsizetype>(0, shift), length - position);
    length_ = length;

    // The runs are found again from the last break that the change cannot have moved to the first after
    // it. Where none is in sight, the end of what was read stands for it: the run that reaches out there
    // is longer than any line all the same.
    const qsizetype from = std::max<qsizetype>(0, position - reach);
    const qsizetype to = std::min(length, changeEnd + reach);
    const std::vector<qsizetype> breaks = breaksIn(read(from, to), from);
    const auto first =
        std::prev(std::upper_bound(breaks.begin(), breaks.end(), std::max(from, position - breakContext)));
    const auto last = std::lower_bound(first, breaks.end(), std::min(to, changeEnd + breakContext));
    std::vector<Stretch> found;
    for (auto at = first; at != last; ++at)
        if (*std::next(at) - *at > longestRunWrappedAtBreaks) found.push_back({*at, *std::next(at)});

    const auto kept = std::partition_point(longRuns_.begin(), longRuns_.end(),
                                           [&](const Stretch& run) { return run.end <= *first; });
    const auto moved = std::partition_point(kept, longRuns_.end(),
                                            [&](const Stretch& run) { return run.start + shift < *last; });
    for (auto run = moved; run != longRuns_.end(); ++run) {
        run->start += shift;
        run->end += shift;
    }
    longRuns_.insert(longRuns_.erase(kept, moved), found.begin(), found.end());
}

QTextOption::WrapMode FieldWrapping::mode() const {
    return longRuns_.empty() ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::WrapAnywhere;
}
