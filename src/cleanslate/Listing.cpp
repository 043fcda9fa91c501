#include "cleanslate/Listing.h"

#include "cleanslate/Module1.h"
#include "cleanslate/ShownName.h"

#include <algorithm>

namespace cleanslate {

namespace {
constexpr char kCR = '\r';
constexpr const char* kIndent = "       ";

std::string ItemLines(const std::vector<std::string>& names) {
    const bool all = names.size() <= kListedLines;
    const std::size_t named = all ? names.size() : kListedLines - 1;
    std::string lines;
    for (std::size_t k = 0; k < named; ++k)
        lines += kIndent + ShownName(names[k]) + kCR;
    // At least two are left unnamed, so the line always speaks of several.
    if (!all) lines += kIndent + std::to_string(names.size() - named) + Module1::LLABELAutresFichiers() + kCR;
    return lines;
}
} // namespace

std::size_t ListedLines(std::size_t count) {
    return std::min(count, kListedLines);
}

std::string ListingText(const std::vector<std::string>& names) {
    if (names.empty()) return Module1::LLABELLedossierpreferences();
    const bool one = names.size() == 1;
    return std::to_string(names.size()) +
           (one ? Module1::LLABELFchierTrouve() : Module1::LLABELFchiersTrouves()) + kCR + ItemLines(names) +
           kCR + (one ? Module1::LLABELSouhaitezce() : Module1::LLABELSouhaitezces());
}

std::string FailureText(const std::vector<std::string>& remaining) {
    return Module1::LLABELNonSupprimes() + kCR + ItemLines(remaining);
}

int ListingHeight(std::size_t count) {
    if (count == 0) return 104;
    // 16 pixels for each text line (the count, the items, a blank one and the question) and the margins.
    return 16 * static_cast<int>(ListedLines(count) + 3) + 72;
}

int DoneLabelTop(std::size_t count) {
    return 8 * static_cast<int>(ListedLines(count)) + 30;
}

} // namespace cleanslate
