#pragma once
#include <cstddef>
#include <string>
#include <vector>

// What the cleaner's window shows for the items it found. Texts break lines with carriage returns;
// each item is one line, its name as ShownName gives it.
namespace cleanslate {

// Item lines the window shows at most; beyond that the last line counts the items left unnamed, so
// the window never grows taller than for this many.
inline constexpr std::size_t kListedLines = 10;

std::size_t ListedLines(std::size_t count);

// The label before the deletion: the count, one line per item and the question; the "nothing
// found" text for no names.
std::string ListingText(const std::vector<std::string>& names);
// The label after a deletion that left the named items behind.
std::string FailureText(const std::vector<std::string>& remaining);

int ListingHeight(std::size_t count);
// Where "done" stands, about the middle of the listing's window.
int DoneLabelTop(std::size_t count);

} // namespace cleanslate
