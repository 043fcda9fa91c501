// A save of a store of about 72 MB, the most that plates made now can hold (every name and text of 240 KB),
// over the file it loaded from: what a change costs on the event loop, and the memory it takes beyond the
// store itself.
#include "store/PreferenceFile.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace {

FolderItem TemporaryFolder() {
    char name[] = "/tmp/qb-bench-XXXXXX";
    if (mkdtemp(name) == nullptr) std::abort();
    return FolderItem(name);
}

PlateStore LargestStoreOfNewPlates() {
    PlateStore store;
    for (int i = 1; i <= PlateStore::kPlates; ++i) {
        store.nom[i] = std::string(240 << 10, static_cast<char>('a' + i % 26));
        store.texteacopier[i] = std::string(240 << 10, static_cast<char>('A' + i % 26));
    }
    for (int c = 1; c <= PlateStore::kColours; ++c) {
        store.nombreLignes[c] = PlateStore::kRows;
        for (int r = 1; r <= PlateStore::kRows; ++r)
            store.contenu(c, r) = PlateStore::kRows * (c - 1) + r;
    }
    store.couleurencours = 1;
    return store;
}

// The process's resident memory now, or at its peak since the peak was last reset.
long ResidentMegabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field + ":")) return std::stol(line.substr(field.size() + 1)) / 1024;
    return -1;
}

void ResetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

void SaveOfALargeStore(benchmark::State& state) {
    const FolderItem folder = TemporaryFolder();
    if (!SavePreferenceFile(folder, LargestStoreOfNewPlates())) std::abort();
    PlateStore loaded;
    const PreferenceLoad load = LoadPreferenceFile(folder, loaded);
    if (load.outcome != PreferenceLoad::Outcome::Loaded) std::abort();
    FileStamp known = load.stamp;
    ResetPeak();
    const long atRest = ResidentMegabytes("VmRSS");
    for (auto _ : state) {
        loaded.nom[1].back() ^= 1;
        if (!SavePreferenceFile(folder, loaded, &known)) std::abort();
    }
    state.counters["at_rest_MB"] = static_cast<double>(atRest);
    state.counters["beyond_MB"] = static_cast<double>(ResidentMegabytes("VmHWM") - atRest);
    folder.Delete();
}
BENCHMARK(SaveOfALargeStore)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
