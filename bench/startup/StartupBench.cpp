// What glazumo-sim does before and during a run, in one process: build the test track's scene,
// step its first frame, play the whole run with the bot, and (apart) make every sound clip.
// Each round starts from a fresh process state and a fresh world, as a new process would; the
// figures leave out only what the operating system does to start the program (see
// docs/engine/performance.md for the wall-clock figures of the program itself).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "apps/glazumo-sim/RunWatch.h"
#include "apps/glazumo-sim/SimBot.h"
#include "apps/glazumo-sim/StackTrain.h"
#include "content/audio/GameClips.h"
#include "content/track/ProcessState.h"
#include "content/track/RunnerTestScene.h"
#include "engine/core/Random.h"
#include "engine/scene/World.h"

namespace {

constexpr float kFrameTime = 1.0f / 60.0f;  // the simulator's frame
constexpr int kTimeLimitFrames = 120 * 60;
// The bot's run of the test track is about 600 frames; a run much shorter than that did not
// play the track, whatever it reported.
constexpr int kShortestWholeRun = 400;

using Clock = std::chrono::steady_clock;
double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// The simulator's main, up to its frame loop.
struct SimRun {
    eng::World world;
    content::RunnerScene scene;
    std::unique_ptr<glz::SimBot> bot;
    std::unique_ptr<glz::RunWatch> watch;

    SimRun() {
        world.Rng() = eng::Random(1);
        scene = content::BuildRunnerTestScene(world);
        glz::BotSettings settings;
        settings.trainLength = glz::StackTrainLength(scene.player.player);
        bot = std::make_unique<glz::SimBot>(scene.player.player, settings);
        world.AddFrameStartHook([this] { bot->Drive(world); });
        watch = std::make_unique<glz::RunWatch>(world, scene.player.player);
    }
    void Frame() {
        world.Frame(kFrameTime);
        watch->Sample(world);
    }
};

// Building the scene: every object of the track, the player, the manager and its screens.
void BM_StartupSceneBuild(benchmark::State& state) {
    double total = 0;
    std::size_t objects = 0;
    for (auto _ : state) {
        content::ResetProcessState();
        auto t0 = Clock::now();
        auto run = std::make_unique<SimRun>();
        auto t1 = Clock::now();
        objects = run->world.LiveObjectCount();
        total += Seconds(t1 - t0);
        state.SetIterationTime(Seconds(t1 - t0));
        run.reset();  // tearing down is not start-up
    }
    if (objects < 100) state.SkipWithError("the scene was not built");
    state.counters["objects"] = static_cast<double>(objects);
    state.counters["build_ms"] = total / static_cast<double>(state.iterations()) * 1e3;
}
BENCHMARK(BM_StartupSceneBuild)->UseManualTime()->Unit(benchmark::kMillisecond);

// From nothing to the end of the first frame: what the simulator does before it can show
// anything, with no sound made.
void BM_StartupFirstFrame(benchmark::State& state) {
    double total = 0;
    std::uint64_t frames = 0;
    bool anyClipMade = false;
    const content::GameClips& clips = content::SharedGameClips();
    for (auto _ : state) {
        content::ResetProcessState();
        auto t0 = Clock::now();
        auto run = std::make_unique<SimRun>();
        run->Frame();
        auto t1 = Clock::now();
        frames += run->world.GetTime().frameCount;
        total += Seconds(t1 - t0);
        state.SetIterationTime(Seconds(t1 - t0));
        run.reset();
    }
    for (const auto& named : content::ClipsByName(clips)) anyClipMade = anyClipMade || named.second->SamplesMade();
    if (frames != static_cast<std::uint64_t>(state.iterations())) state.SkipWithError("no frame was stepped");
    if (anyClipMade) state.SkipWithError("a sound clip was made in a run with no sound output");
    state.counters["first_frame_ms"] = total / static_cast<double>(state.iterations()) * 1e3;
}
BENCHMARK(BM_StartupFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

// A whole run of the test track with the bot, as `glazumo-sim` plays it: the build, then the
// frames until the end line. fps is frames of the run per second of the frame loop.
void BM_StartupWholeRun(benchmark::State& state) {
    double build = 0, frames = 0;
    int lastFrames = 0;
    bool reachedEnd = true;
    for (auto _ : state) {
        content::ResetProcessState();
        auto t0 = Clock::now();
        auto run = std::make_unique<SimRun>();
        auto t1 = Clock::now();
        for (int i = 0; i < kTimeLimitFrames && run->watch->End() == glz::RunEnd::Running; ++i) run->Frame();
        auto t2 = Clock::now();
        lastFrames = run->watch->Frames();
        reachedEnd = reachedEnd && run->watch->End() == glz::RunEnd::EndLine;
        build += Seconds(t1 - t0);
        frames += Seconds(t2 - t1);
        state.SetIterationTime(Seconds(t2 - t0));
        run.reset();
    }
    if (!reachedEnd) state.SkipWithError("the bot's run did not reach the end line");
    if (lastFrames < kShortestWholeRun) state.SkipWithError("the run ended too soon to have played the track");
    const double n = static_cast<double>(state.iterations());
    state.counters["frames"] = lastFrames;
    state.counters["build_ms"] = build / n * 1e3;
    state.counters["frames_ms"] = frames / n * 1e3;
    state.counters["fps"] = frames > 0 ? lastFrames * n / frames : 0;
}
BENCHMARK(BM_StartupWholeRun)->UseManualTime()->Unit(benchmark::kMillisecond);

// Making the samples of all ten clips, as the first sound of each does: the cost a run with
// sound spreads over its first plays, and one without never pays.
void BM_StartupMakeAllClips(benchmark::State& state) {
    std::uint64_t samples = 0;
    for (auto _ : state) {
        content::GameClips clips = content::MakeGameClips();
        for (const auto& named : content::ClipsByName(clips)) samples += named.second->Samples().size();
        benchmark::DoNotOptimize(samples);
    }
    if (samples == 0) state.SkipWithError("no samples were made");
    state.counters["samples"] = static_cast<double>(samples) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_StartupMakeAllClips)->Unit(benchmark::kMillisecond);

// One clip, by its place among the manager's clip fields (5 is the music, the longest): the
// cost its first play on a frame with sound output carries.
void BM_StartupMakeClip(benchmark::State& state) {
    const auto index = static_cast<std::size_t>(state.range(0));
    std::uint64_t samples = 0;
    std::string name;
    for (auto _ : state) {
        const auto named = content::ClipsByName(content::MakeGameClips());
        name = named.at(index).first;
        samples += named[index].second->Samples().size();
        benchmark::DoNotOptimize(samples);
    }
    if (samples == 0) state.SkipWithError("no samples were made");
    state.SetLabel(name);
}
BENCHMARK(BM_StartupMakeClip)->DenseRange(0, 9)->Unit(benchmark::kMillisecond);

}  // namespace
