// Cleanslate's listing of a Preferences folder of 5 000 items, all named with the prefix: what the
// window's Open does before it shows anything (the scan and the label's text).
#include "cleanslate/Listing.h"
#include "cleanslate/PreferenceItems.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

class PreferencesFolder {
public:
    explicit PreferencesFolder(int items) {
        char name[] = "/tmp/qb-bench-listing-XXXXXX";
        if (mkdtemp(name) == nullptr) std::abort();
        path_ = name;
        for (int i = 0; i < items; ++i)
            std::ofstream(path_ / ("Quillobanks" + std::to_string(i)));
    }
    ~PreferencesFolder() { fs::remove_all(path_); }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

void ListingOfAPreferencesFolder(benchmark::State& state) {
    const PreferencesFolder folder(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const std::vector<FolderItem> items = cleanslate::MatchingItems(FolderListing(FolderItem(folder.path())));
        std::vector<std::string> names;
        for (const FolderItem& item : items)
            names.push_back(item.Name());
        benchmark::DoNotOptimize(cleanslate::ListingText(names));
    }
}
BENCHMARK(ListingOfAPreferencesFolder)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace
