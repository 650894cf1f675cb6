// Tweens updated per frame, each beside a plain loop that does the same eased math with the
// same ease function (eng::Evaluate): 64k move tweens against a loop that writes the same
// positions straight to the objects, and float value tweens through a getter and a setter
// against a structure-of-arrays loop over the same values. The ratio benchmarks run both in
// one process, round after round, and report each one's time and the ratio. Each benchmark
// checks that the values moved (and that both sides agree), or reports an error.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "bench/physics/AllocationCounter.h"
#include "engine/scene/World.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenMath.h"
#include "engine/tween/TweenSystem.h"

namespace {

constexpr int kTweens = 64 * 1024;
constexpr float kFrame = 1.0f / 60.0f;
// Long enough that no tween finishes while the benchmark runs.
constexpr float kSeconds = 1e6f;

struct Scene {
    eng::World world;
    std::vector<eng::GameObject> objects;
    Scene() {
        objects.reserve(kTweens);
        for (int i = 0; i < kTweens; ++i) objects.push_back(world.CreateObject("box"));
    }
    static eng::Vec3 Target(int i) { return {static_cast<float>(i), 1.0f, 2.0f * i}; }
};

// The same work without the tween package: start, end, time and the object, in plain arrays.
struct PlainLoop {
    struct Entry {
        eng::GameObject object;
        eng::Vec3 from, to;
        float duration, elapsed;
    };
    std::vector<Entry> entries;
    explicit PlainLoop(Scene& s) {
        entries.reserve(kTweens);
        for (int i = 0; i < kTweens; ++i)
            entries.push_back({s.objects[i], s.objects[i].Position(), Scene::Target(i), kSeconds, 0});
    }
    void Step(float dt) {
        for (Entry& e : entries) {
            e.elapsed += dt;
            float u = eng::Evaluate(eng::Ease::OutQuad, e.elapsed / e.duration);
            e.object.SetPosition(eng::tweenmath::LerpUnclamped(e.from, e.to, u));
        }
    }
};

// Every 97th object must have left its start, and both scenes must agree on where it is.
bool Moved(const Scene& s) {
    for (int i = 1; i < kTweens; i += 97)
        if (s.objects[static_cast<std::size_t>(i)].Position() == eng::Vec3{}) return false;
    return true;
}
bool MovedAlike(const Scene& a, const Scene& b) {
    for (int i = 1; i < kTweens; i += 97) {
        const auto k = static_cast<std::size_t>(i);
        if (!(a.objects[k].Position() == b.objects[k].Position())) return false;
    }
    return Moved(a);
}

void StartTweens(Scene& s) {
    for (int i = 0; i < kTweens; ++i) s.world.Tweens().Move(s.objects[i], Scene::Target(i), kSeconds);
}

// The position of the farthest-going object: it must move on in the timed frames.
eng::Vec3 Sample(const Scene& s) { return s.objects.back().Position(); }

void BM_Tween64k(benchmark::State& state) {
    Scene s;
    StartTweens(s);
    s.world.Tweens().Update(kFrame);  // first update reads the start values
    const eng::Vec3 before = Sample(s);
    for (auto _ : state) s.world.Tweens().Update(kFrame);
    if (!Moved(s) || Sample(s) == before) state.SkipWithError("the tweens moved nothing");
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_Tween64k)->Unit(benchmark::kMicrosecond);

void BM_PlainLoop64k(benchmark::State& state) {
    Scene s;
    PlainLoop plain(s);
    plain.Step(kFrame);
    const eng::Vec3 before = Sample(s);
    for (auto _ : state) plain.Step(kFrame);
    if (!Moved(s) || Sample(s) == before) state.SkipWithError("the plain loop moved nothing");
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_PlainLoop64k)->Unit(benchmark::kMicrosecond);

// Both, alternating frame by frame over the same objects; the goal is a ratio within 2.
void BM_Tween64kVsPlainLoop(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Scene tweened, plainScene;
    StartTweens(tweened);
    tweened.world.Tweens().Update(kFrame);
    PlainLoop plain(plainScene);
    plain.Step(kFrame);  // level with the tweens' first update
    const eng::Vec3 before = Sample(tweened);
    double tweenSeconds = 0, plainSeconds = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        tweened.world.Tweens().Update(kFrame);
        auto t1 = Clock::now();
        plain.Step(kFrame);
        auto t2 = Clock::now();
        tweenSeconds += std::chrono::duration<double>(t1 - t0).count();
        plainSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    if (!MovedAlike(tweened, plainScene) || Sample(tweened) == before)
        state.SkipWithError("the tweens did not move the objects as the plain loop did");
    double n = static_cast<double>(state.iterations());
    state.counters["tween_us"] = tweenSeconds / n * 1e6;
    state.counters["plain_us"] = plainSeconds / n * 1e6;
    state.counters["ratio"] = plainSeconds > 0 ? tweenSeconds / plainSeconds : 0;
}
BENCHMARK(BM_Tween64kVsPlainLoop)->Unit(benchmark::kMillisecond);


// --- Float values through a getter and a setter ------------------------------------------------

// The reference: the same eased values in plain arrays, one loop, nothing else.
struct PlainFloats {
    std::vector<float> from, to, elapsed, duration, value;
    explicit PlainFloats(int n) {
        for (int i = 0; i < n; ++i) {
            from.push_back(static_cast<float>(i % 7));
            to.push_back(100.0f + static_cast<float>(i));
            elapsed.push_back(0);
            duration.push_back(kSeconds);
            value.push_back(from.back());
        }
    }
    void Step(float dt) {
        const std::size_t n = value.size();
        for (std::size_t i = 0; i < n; ++i) {
            elapsed[i] += dt;
            const float u = eng::Evaluate(eng::Ease::OutQuad, elapsed[i] / duration[i]);
            value[i] = from[i] + (to[i] - from[i]) * u;
        }
    }
};

// The same values, each driven by a tween bound to an object of its own (a UI element's fill
// or offset), through a getter and a setter that read and write the value.
struct TweenedFloats {
    eng::World world;
    std::vector<float> value;
    explicit TweenedFloats(const PlainFloats& plain) : value(plain.from) {
        const int n = static_cast<int>(value.size());
        for (int i = 0; i < n; ++i) {
            float* v = &value[static_cast<std::size_t>(i)];
            world.Tweens().To(
                world.CreateObject("fill"), [v] { return *v; }, [v](float x) { *v = x; },
                plain.to[static_cast<std::size_t>(i)], kSeconds);
        }
    }
    void Step(float dt) { world.Tweens().Update(dt); }
};

// Both must have written the same values, and moved them from where they started.
bool SameWork(const TweenedFloats& t, const PlainFloats& p) {
    for (std::size_t i = 0; i < p.value.size(); i += 97) {
        if (t.value[i] != p.value[i] || t.value[i] == p.from[i]) return false;
    }
    return true;
}

// The target is a ratio within 3 of the plain loop, at every size.
void BM_FloatTweenVsPlainLoop(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const auto n = static_cast<int>(state.range(0));
    const int frames = n >= 16384 ? 1 : 16384 / n;  // rounds long beside the clock's own cost
    PlainFloats plain(n);
    TweenedFloats tweened(plain);
    plain.Step(kFrame);  // the tweens' first update reads their start and takes a step
    tweened.Step(kFrame);
    const float valueBefore = tweened.value.back();
    double tweenSeconds = 0, plainSeconds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        for (int f = 0; f < frames; ++f) tweened.Step(kFrame);
        const auto t1 = Clock::now();
        for (int f = 0; f < frames; ++f) plain.Step(kFrame);
        const auto t2 = Clock::now();
        tweenSeconds += std::chrono::duration<double>(t1 - t0).count();
        plainSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    if (!SameWork(tweened, plain) || tweened.value.back() == valueBefore)
        state.SkipWithError("the tweens did not write the plain loop's values");
    const std::uint64_t before = glz_bench::AllocationCount();
    for (int f = 0; f < 10; ++f) tweened.Step(kFrame);
    if (glz_bench::AllocationCount() != before) state.SkipWithError("a warm tween update allocates");
    const double items = static_cast<double>(state.iterations()) * frames * n;
    state.counters["tween_ns"] = tweenSeconds / items * 1e9;
    state.counters["plain_ns"] = plainSeconds / items * 1e9;
    state.counters["ratio"] = plainSeconds > 0 ? tweenSeconds / plainSeconds : 0;
}
BENCHMARK(BM_FloatTweenVsPlainLoop)->Arg(1024)->Arg(16384)->Arg(65536);

}  // namespace
