// What keeping the player's progress costs: a save of the profile into the preference file
// (committed, not synced), the flush that syncs it when the player may be leaving, and
// reading profile documents, small and huge. Each checks that the store or the reader did
// the work it is timed for.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "bench/physics/AllocationCounter.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "game/state/GameConstants.h"
#include "game/state/ProfileDocument.h"
#include "game/state/SaveDataProgress.h"

namespace {

namespace fs = std::filesystem;

// A preference file in a folder of its own, removed afterwards; the log is quiet meanwhile,
// or every save would print a line.
class ScratchStore {
public:
    ScratchStore() {
        std::random_device random;
        folder_ = fs::temp_directory_path() / ("glz-prefs-bench-" + std::to_string(random()));
        fs::create_directories(folder_);
        opened_ = eng::SqlitePreferenceStore::Open(folder_ / "prefs.db");
        previousSink_ = eng::Log::SetSink([](eng::LogLevel, std::string_view) {});
    }
    ~ScratchStore() {
        eng::PlayerPrefs::SetStore(nullptr);
        opened_.store.reset();
        eng::Log::SetSink(std::move(previousSink_));
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    ScratchStore(const ScratchStore&) = delete;
    ScratchStore& operator=(const ScratchStore&) = delete;

    eng::SqlitePreferenceStore* Store() { return opened_.store.get(); }

private:
    fs::path folder_;
    eng::SqlitePreferenceStore::OpenResult opened_;
    eng::Log::Sink previousSink_;
};

void BM_ProfileSave(benchmark::State& state) {
    ScratchStore scratch;
    auto* store = scratch.Store();
    if (!store) return state.SkipWithError("the preference file did not open");
    eng::PlayerPrefs::SetStore(store);
    const auto before = store->Done().writes;
    for (auto _ : state) {
        ++GameConstants::Instance().totalCash;
        SaveDataProgress::SaveData();
    }
    const auto saves = store->Done().writes - before;
    if (saves != static_cast<std::uint64_t>(state.iterations())) state.SkipWithError("a save did not reach the file");
    state.counters["saves"] = static_cast<double>(saves);
    GameConstants::ClearInstance();
}
BENCHMARK(BM_ProfileSave);

// The store's part of a save alone: one committed write of a ready document.
void BM_StoreWrite(benchmark::State& state) {
    ScratchStore scratch;
    auto* store = scratch.Store();
    if (!store) return state.SkipWithError("the preference file did not open");
    const std::string document = ProfileDocument::Write(GameConstants{});
    const auto before = store->Done().writes;
    for (auto _ : state) store->SetString("GameData", document);
    const auto writes = store->Done().writes - before;
    if (writes != static_cast<std::uint64_t>(state.iterations())) state.SkipWithError("a write did not reach the file");
    state.counters["writes"] = static_cast<double>(writes);
}
BENCHMARK(BM_StoreWrite);

// A save followed by the flush that makes it lasting: what losing focus costs.
void BM_SaveAndFlush(benchmark::State& state) {
    ScratchStore scratch;
    auto* store = scratch.Store();
    if (!store) return state.SkipWithError("the preference file did not open");
    eng::PlayerPrefs::SetStore(store);
    const auto before = store->Done();
    for (auto _ : state) {
        ++GameConstants::Instance().totalCash;
        SaveDataProgress::SaveData();
        store->Flush();
    }
    const auto flushes = store->Done().flushes - before.flushes;
    const auto lasting = store->Done().flushedWrites - before.flushedWrites;
    if (flushes != static_cast<std::uint64_t>(state.iterations()) || lasting != flushes)
        state.SkipWithError("a flush did not make its save lasting");
    state.counters["flushes"] = static_cast<double>(flushes);
    GameConstants::ClearInstance();
}
BENCHMARK(BM_SaveAndFlush)->Unit(benchmark::kMicrosecond);

// Reading a document of `range(0)` unlocked items: time follows the text's length, and the
// allocations stay a handful (the list's growth), none per element or per nesting level.
void BM_ProfileRead(benchmark::State& state) {
    GameConstants profile;
    profile.UnlockedItems.assign(static_cast<std::size_t>(state.range(0)), 250);
    const std::string text = ProfileDocument::Write(profile);
    std::size_t items = 0;
    std::int64_t reads = 0;
    const std::uint64_t allocationsBefore = glz_bench::AllocationCount();
    for (auto _ : state) {
        ProfileDocument::Result read = ProfileDocument::Read(text);
        if (read.outcome != ProfileDocument::Outcome::Read) return state.SkipWithError("the document did not read");
        items += read.profile.UnlockedItems.size();
        reads += read.profile.totalCash == 100;
        benchmark::DoNotOptimize(read);
    }
    if (reads != state.iterations() || items != static_cast<std::size_t>(reads * state.range(0)))
        state.SkipWithError("a read lost what the document holds");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.counters["reads"] = static_cast<double>(reads);
    state.counters["allocs_per_read"] =
        static_cast<double>(glz_bench::AllocationCount() - allocationsBefore) / static_cast<double>(reads);
}
BENCHMARK(BM_ProfileRead)->Arg(0)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

}  // namespace
