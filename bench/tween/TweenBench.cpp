// 64k move tweens updated per frame, beside a plain loop that does the same eased math and
// writes the same positions straight to the objects. The ratio benchmark runs both in one
// process, frame after frame, and reports each one's time per frame and the ratio.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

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

void StartTweens(Scene& s) {
    for (int i = 0; i < kTweens; ++i) s.world.Tweens().Move(s.objects[i], Scene::Target(i), kSeconds);
}

void BM_Tween64k(benchmark::State& state) {
    Scene s;
    StartTweens(s);
    s.world.Tweens().Update(kFrame);  // first update reads the start values
    for (auto _ : state) s.world.Tweens().Update(kFrame);
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_Tween64k)->Unit(benchmark::kMicrosecond);

void BM_PlainLoop64k(benchmark::State& state) {
    Scene s;
    PlainLoop plain(s);
    for (auto _ : state) plain.Step(kFrame);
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
    double n = static_cast<double>(state.iterations());
    state.counters["tween_us"] = tweenSeconds / n * 1e6;
    state.counters["plain_us"] = plainSeconds / n * 1e6;
    state.counters["ratio"] = plainSeconds > 0 ? tweenSeconds / plainSeconds : 0;
}
BENCHMARK(BM_Tween64kVsPlainLoop)->Unit(benchmark::kMillisecond);

}  // namespace
