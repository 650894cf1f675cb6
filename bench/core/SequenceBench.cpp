// Timed sequences: the cost of resuming one, beside a bare C++20 coroutine resumed from a
// plain array of handles (the floor any scheduler stands on), the cost of stopping one by
// handle, by name and by owner as the number of running sequences grows, and the heap
// allocations of a frame in steady state (there must be none).
//
// Every benchmark checks that its work was done: each resume bumps a counter that must reach
// its expected value, each stop must leave a run stopped, or the benchmark reports an error.
#include <benchmark/benchmark.h>

#include <chrono>
#include <coroutine>
#include <exception>
#include <vector>

#include "bench/physics/AllocationCounter.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/World.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kFrame = 1.0f / 60.0f;

// --- The reference: a coroutine with nothing around it --------------------------------------

struct BareCoroutine {
    struct promise_type {
        BareCoroutine get_return_object() {
            return {std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    std::coroutine_handle<promise_type> handle;
};

BareCoroutine BareTicker(long* ticks) {
    for (;;) {
        ++*ticks;
        co_await std::suspend_always{};
    }
}

struct BareSet {
    std::vector<long> ticks;
    std::vector<std::coroutine_handle<>> handles;
    explicit BareSet(int n) : ticks(static_cast<std::size_t>(n), 0) {
        for (long& t : ticks) handles.push_back(BareTicker(&t).handle);
    }
    ~BareSet() {
        for (auto h : handles) h.destroy();
    }
    BareSet(const BareSet&) = delete;
    BareSet& operator=(const BareSet&) = delete;
    void Frame() {
        for (auto h : handles) h.resume();
    }
    long Ticks() const {
        long sum = 0;
        for (long t : ticks) sum += t;
        return sum;
    }
};

// --- Sequences in a world --------------------------------------------------------------------

class Ticker : public eng::Cloneable<Ticker, eng::Behaviour> {
public:
    static constexpr const char* kTypeName = "Ticker";
    long ticks = 0;
    eng::Routine Run() {
        for (;;) {
            ++ticks;
            co_await eng::NextFrame();
        }
    }
};

struct TickerWorld {
    eng::World world;
    std::vector<Ticker*> tickers;
    std::vector<eng::SequenceHandle> handles;
    explicit TickerWorld(int n) {
        for (int i = 0; i < n; ++i) {
            auto* t = world.CreateObject("ticker").AddComponent<Ticker>();
            tickers.push_back(t);
            handles.push_back(world.Sequences().Start(*t, t->Run(), "Run"));
        }
    }
    // One frame of the scheduler alone: the clock moves on, as World::Frame moves it, then the
    // sequences whose wait is over resume. The rest of the world's frame is left out.
    void Frame() {
        eng::Time& t = world.GetTime();
        ++t.frameCount;
        t.deltaTime = kFrame;
        t.time += kFrame;
        world.Sequences().ResumeFrameWaits();
        world.Sequences().ResumeEndOfFrame();
    }
    long Ticks() const {
        long sum = 0;
        for (const Ticker* t : tickers) sum += t->ticks;
        return sum;
    }
};

double PerItemNs(double seconds, double items) { return items > 0 ? seconds / items * 1e9 : 0; }

// Heap allocations over `frames` warm frames; the target is zero.
template <class Step>
std::uint64_t AllocationsOver(int frames, Step step) {
    const std::uint64_t before = glz_bench::AllocationCount();
    for (int i = 0; i < frames; ++i) step();
    return glz_bench::AllocationCount() - before;
}

void BM_BareCoroutineResume(benchmark::State& state) {
    const auto n = static_cast<int>(state.range(0));
    BareSet bare(n);
    bare.Frame();
    const long before = bare.Ticks();
    for (auto _ : state) bare.Frame();
    const auto resumes = static_cast<long>(state.iterations()) * n;
    if (bare.Ticks() - before != resumes) state.SkipWithError("a coroutine was not resumed");
    state.SetItemsProcessed(resumes);
    state.counters["ns_per_resume"] = benchmark::Counter(
        static_cast<double>(resumes), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BareCoroutineResume)->Arg(100)->Arg(1000)->Arg(10000);

// Every sequence waits one frame per round, so each frame resumes every one of them.
void BM_SequenceResume(benchmark::State& state) {
    const auto n = static_cast<int>(state.range(0));
    TickerWorld w(n);
    w.Frame();
    const long before = w.Ticks();
    for (auto _ : state) w.Frame();
    const auto resumes = static_cast<long>(state.iterations()) * n;
    if (w.Ticks() - before != resumes) state.SkipWithError("a sequence was not resumed");
    if (const auto allocs = AllocationsOver(100, [&] { w.Frame(); }))
        state.SkipWithError(("a warm frame allocates: " + std::to_string(allocs) + " in 100").c_str());
    state.SetItemsProcessed(resumes);
    state.counters["ns_per_resume"] = benchmark::Counter(
        static_cast<double>(resumes), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SequenceResume)->Arg(100)->Arg(1000)->Arg(10000);

// Both in one benchmark, alternating in rounds of several frames, so the ratio compares
// figures taken on the same machine at the same moment. The target is a ratio within 3.
void BM_SequenceResumeVsBareCoroutine(benchmark::State& state) {
    const auto n = static_cast<int>(state.range(0));
    const int frames = n >= 10000 ? 1 : 10000 / n;  // rounds long beside the clock's own cost
    TickerWorld w(n);
    BareSet bare(n);
    w.Frame();
    bare.Frame();
    const long seqBefore = w.Ticks(), bareBefore = bare.Ticks();
    double seqSeconds = 0, bareSeconds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        for (int f = 0; f < frames; ++f) w.Frame();
        const auto t1 = Clock::now();
        for (int f = 0; f < frames; ++f) bare.Frame();
        const auto t2 = Clock::now();
        seqSeconds += std::chrono::duration<double>(t1 - t0).count();
        bareSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    const auto resumes = static_cast<long>(state.iterations()) * frames * n;
    if (w.Ticks() - seqBefore != resumes || bare.Ticks() - bareBefore != resumes)
        state.SkipWithError("a resume was missed");
    const auto items = static_cast<double>(resumes);
    state.counters["sequence_ns"] = PerItemNs(seqSeconds, items);
    state.counters["bare_ns"] = PerItemNs(bareSeconds, items);
    state.counters["ratio"] = bareSeconds > 0 ? seqSeconds / bareSeconds : 0;
}
BENCHMARK(BM_SequenceResumeVsBareCoroutine)->Arg(100)->Arg(1000)->Arg(10000);

// --- Stopping --------------------------------------------------------------------------------

enum class StopBy { Handle, Name, Owner };

void StopOne(TickerWorld& w, std::size_t i, StopBy by) {
    switch (by) {
        case StopBy::Handle: w.tickers[i]->StopCoroutine(w.handles[i]); return;
        case StopBy::Name: w.tickers[i]->StopCoroutine("Run"); return;
        case StopBy::Owner: w.tickers[i]->StopAllCoroutines(); return;
    }
}

// Stops a batch of runs `stride` apart, timed; then starts them again, untimed. Returns the
// seconds the stops took, or a negative value when a stop left its run going.
double StopBatch(TickerWorld& w, std::size_t batch, std::size_t stride, std::size_t& next, StopBy by) {
    const std::size_t n = w.tickers.size();
    const std::size_t before = w.world.Sequences().RunningCount();
    const std::size_t first = next;
    const auto t0 = Clock::now();
    for (std::size_t k = 0; k < batch; ++k) StopOne(w, (first + k * stride) % n, by);
    const auto t1 = Clock::now();
    bool stopped = w.world.Sequences().RunningCount() + batch == before;
    for (std::size_t k = 0; k < batch; ++k) {
        const std::size_t i = (first + k * stride) % n;
        stopped = stopped && !w.world.Sequences().IsRunning(w.handles[i]);
        w.handles[i] = w.world.Sequences().Start(*w.tickers[i], w.tickers[i]->Run(), "Run");
    }
    next = (first + batch) % n;
    return stopped ? std::chrono::duration<double>(t1 - t0).count() : -1.0;
}

constexpr std::size_t kStopBatch = 512;
constexpr std::size_t kScattered = 7919;  // a prime stride: every stop lands somewhere new

void BM_SequenceStop(benchmark::State& state, StopBy by) {
    TickerWorld w(static_cast<int>(state.range(0)));
    std::size_t next = 0;
    double seconds = 0;
    for (auto _ : state) {
        const double s = StopBatch(w, kStopBatch, kScattered, next, by);
        if (s < 0) {
            state.SkipWithError("a stop left its sequence running");
            break;
        }
        state.SetIterationTime(s);
        seconds += s;
    }
    const auto stops = static_cast<double>(state.iterations() * kStopBatch);
    state.counters["ns_per_stop"] = PerItemNs(seconds, stops);
}
BENCHMARK_CAPTURE(BM_SequenceStop, ByHandle, StopBy::Handle)->Arg(1000)->Arg(21000)->UseManualTime();
BENCHMARK_CAPTURE(BM_SequenceStop, ByName, StopBy::Name)->Arg(1000)->Arg(21000)->UseManualTime();
BENCHMARK_CAPTURE(BM_SequenceStop, ByOwner, StopBy::Owner)->Arg(1000)->Arg(21000)->UseManualTime();

// The same stop with 1,000 and with 21,000 sequences running, in one benchmark: a stop that
// scans the running set shows a ratio near 21; one that goes straight to its run stays near 1.
// The runs stopped are neighbours, so the ratio shows the work of reaching a run rather than
// the cache misses of a scattered set, which BM_SequenceStop shows.
void BM_SequenceStopGrowth(benchmark::State& state, StopBy by) {
    TickerWorld small(1000), large(21000);
    std::size_t nextSmall = 0, nextLarge = 0;
    double smallSeconds = 0, largeSeconds = 0;
    for (auto _ : state) {
        const double a = StopBatch(small, kStopBatch, 1, nextSmall, by);
        const double b = StopBatch(large, kStopBatch, 1, nextLarge, by);
        if (a < 0 || b < 0) {
            state.SkipWithError("a stop left its sequence running");
            break;
        }
        smallSeconds += a;
        largeSeconds += b;
    }
    const auto stops = static_cast<double>(state.iterations() * kStopBatch);
    state.counters["ns_at_1k"] = PerItemNs(smallSeconds, stops);
    state.counters["ns_at_21k"] = PerItemNs(largeSeconds, stops);
    state.counters["ratio"] = smallSeconds > 0 ? largeSeconds / smallSeconds : 0;
}
BENCHMARK_CAPTURE(BM_SequenceStopGrowth, ByHandle, StopBy::Handle);
BENCHMARK_CAPTURE(BM_SequenceStopGrowth, ByName, StopBy::Name);
BENCHMARK_CAPTURE(BM_SequenceStopGrowth, ByOwner, StopBy::Owner);

}  // namespace
