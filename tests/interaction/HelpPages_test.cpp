#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The elements of a page in document order, once every element is closed where it was opened; the
// first fault otherwise.
struct Outline {
    std::vector<std::string> elements;
    std::string fault;
};

Outline OutlineOf(const fs::path& page) {
    static const std::set<std::string> empty{"meta", "br", "hr", "img", "link", "input"};
    std::stringstream text;
    text << std::ifstream(page).rdbuf();
    const std::string html = text.str();
    Outline outline;
    std::vector<std::string> open;
    const std::regex tag(R"(<(/?)([a-zA-Z][a-zA-Z0-9]*)[^>]*>)");
    for (auto it = std::sregex_iterator(html.begin(), html.end(), tag); it != std::sregex_iterator(); ++it) {
        const std::string name = (*it)[2];
        if ((*it)[1].length() == 0) {
            outline.elements.push_back(name);
            if (!empty.contains(name)) open.push_back(name);
        } else if (open.empty() || open.back() != name) {
            outline.fault = "</" + name + "> closes " + (open.empty() ? "nothing" : "<" + open.back() + ">");
            return outline;
        } else {
            open.pop_back();
        }
    }
    if (!open.empty()) outline.fault = "<" + open.back() + "> is never closed";
    return outline;
}

// The help pages are one page in several languages: each is well formed and has the same sections,
// paragraphs, lists and marked words as the others, so that no language misses part of the help.
TEST(HelpPages, AreWellFormedAndTellTheSameInEveryLanguage) {
    const char* source = std::getenv("QB_SOURCE_DIR");
    if (source == nullptr) GTEST_SKIP() << "QB_SOURCE_DIR is not set";
    std::vector<fs::path> pages;
    for (const auto& item : fs::directory_iterator(fs::path(source) / "resources"))
        if (item.path().extension() == ".html") pages.push_back(item.path());
    ASSERT_GE(pages.size(), 2u);

    const Outline first = OutlineOf(pages[0]);
    for (const fs::path& page : pages) {
        const Outline outline = OutlineOf(page);
        EXPECT_EQ(outline.fault, "") << page;
        EXPECT_EQ(outline.elements, first.elements) << page << " against " << pages[0];
    }
}

} // namespace
