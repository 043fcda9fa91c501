// A start that finds a 1 GB file of zeros: the preference file is refused at byte 3162 and set aside, the
// previous-version file at byte 5284. Neither time nor memory may grow with the file.
#include "framework/BinaryReader.h"
#include "store/FirstStartContents.h"
#include "store/PreferenceFile.h"
#include "store/PreviousVersionMigration.h"
#include "support/LargeFile.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <sys/resource.h>

namespace {

// mkdtemp replaces the X's inside the array itself, so the name must be a writable array and not a
// literal pointer. A failure aborts the run instead of timing a load from a folder that does not
// exist.
FolderItem TemporaryFolder() {
    char name[] = "/tmp/qb-bench-XXXXXX";
    if (mkdtemp(name) == nullptr) std::abort();
    return FolderItem(name);
}

// On Linux ru_maxrss is in kilobytes, so dividing by 1024 gives megabytes. It is the peak for the
// whole process so far, so it covers every iteration and not only the last one.
void ReportPeakMemory(benchmark::State& state) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}

void PreferenceFileOfOneGigabyte(benchmark::State& state) {
    const FolderItem folder = TemporaryFolder();
    for (auto _ : state) {
        // The file is made again on each pass with the timer paused, because the load moves it
        // aside. Only LoadPreferenceFile itself is timed.
        state.PauseTiming();
        if (!MakeLargeFile(folder.Child(kPreferenceFileName).path(), kOneGigabyte)) std::abort();
        PlateStore store;
        state.ResumeTiming();

        PreferenceLoad load = LoadPreferenceFile(folder, store);

        state.PauseTiming();
        // The run aborts unless the load reports damage and the moved file can be deleted.
        // Otherwise the next pass would time another case, and a gigabyte would be left behind on
        // each pass.
        if (load.outcome != PreferenceLoad::Outcome::Damaged || !load.movedTo || !load.movedTo->Delete())
            std::abort();
        state.ResumeTiming();
    }
    ReportPeakMemory(state);
    folder.Delete();
}
BENCHMARK(PreferenceFileOfOneGigabyte)->Unit(benchmark::kMillisecond);

void PreviousVersionFileOfOneGigabyte(benchmark::State& state) {
    const FolderItem folder = TemporaryFolder();
    const FolderItem file = folder.Child(kPreviousVersionFileName);
    // The file is made only once, because migration only reads through the stream that is opened
    // on it.
    if (!MakeLargeFile(file.path(), kOneGigabyte)) std::abort();
    for (auto _ : state) {
        PlateStore store;
        ApplyFirstStartContents(store, "", "");
        std::optional<BinaryReader> stream = BinaryReader::Open(file);
        if (!stream || !MigratePreviousVersion(*stream, store)) std::abort();
    }
    ReportPeakMemory(state);
    folder.Delete();
}
BENCHMARK(PreviousVersionFileOfOneGigabyte)->Unit(benchmark::kMillisecond);

} // namespace
