// glazumo-sim: runs the test track (or, with --levels, the levels from the profile's on)
// headless, with no window and no sound, on the same frame loop as the desktop game. A bot
// (or a recorded input file) drags a finger across the screen; the game sees nothing but input. Prints a summary of the run, and with --trace a
// line per second of game time.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "apps/glazumo-sim/EventsCommand.h"
#include "apps/glazumo-sim/LevelRun.h"
#include "apps/glazumo-sim/RunWatch.h"
#include "apps/glazumo-sim/SimAds.h"
#include "apps/glazumo-sim/SimBot.h"
#include "apps/glazumo-sim/SimOptions.h"
#include "apps/glazumo-sim/StackTrain.h"
#include "apps/glazumo-sim/Trace.h"
#include "content/track/RunnerTestScene.h"
#include "engine/core/Random.h"
#include "engine/input/InputPlayer.h"
#include "engine/input/InputRecorder.h"
#include "engine/scene/World.h"
#include "game/state/GameConstants.h"

namespace {

constexpr float kFrameTime = 1.0f / 60.0f;
constexpr int kTimeLimitFrames = 120 * 60;  // 120 s of game time

int ExitCode(glz::RunEnd end, bool framesGiven) {
    if (end == glz::RunEnd::EndLine) return 0;
    if (end == glz::RunEnd::Failed) return 2;
    return framesGiven ? 0 : 2;  // the frames asked for ran out / the time limit did
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::string(argv[1]) == "events") return glz::RunEventsCommand(argc, argv);
    glz::SimOptions options = glz::ParseSimOptions(argc, argv);
    if (!options.error.empty()) {
        std::fprintf(stderr, "glazumo-sim: %s\n", options.error.c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(glz::SimUsage().c_str(), stdout);
        return 0;
    }

    eng::InputPlayer replay;
    if (!options.replay.empty() && !replay.Open(options.replay)) {
        std::fprintf(stderr, "glazumo-sim: cannot replay %s (see the line above); write one with --record FILE\n",
                     options.replay.c_str());
        return 2;
    }
    eng::InputRecorder recorder;
    if (!options.record.empty() && !recorder.Open(options.record)) {
        std::fprintf(stderr, "glazumo-sim: cannot record to %s; check that its folder exists and is writable\n",
                     options.record.c_str());
        return 2;
    }
    glz::SimAds ads;
    // A frugal bot watches no ad: the viewer closes each at once, so the ads the run itself
    // opens (the magnet's, the truck's) pay nothing either.
    std::vector<std::string> adSettings = options.ads;
    if (!adSettings.empty() && options.PlaysLevels() && options.bot == glz::BotPolicy::Frugal) adSettings.push_back("watch=0");
    if (!adSettings.empty() && !ads.Set(adSettings)) return 2;
    if (options.PlaysLevels()) return glz::PlayLevels(options, replay, recorder, ads);

    eng::World world;
    world.Rng() = eng::Random(options.seed);
    const content::RunnerScene scene = content::BuildRunnerTestScene(world);
    glz::BotSettings settings;
    settings.trainLength = glz::StackTrainLength(scene.player.player);
    glz::SimBot bot(scene.player.player, settings);
    const bool replaying = !options.replay.empty();
    world.AddFrameStartHook([&] {
        if (replaying) replay.Feed(world.Input());
        else bot.Drive(world);
        if (recorder.IsOpen()) recorder.Record(world.Input());
    });

    ads.Start(world);

    glz::RunWatch watch(world, scene.player.player);
    glz::Trace trace(stdout);
    const int limit = options.FramesGiven() ? options.frames : kTimeLimitFrames;
    for (int i = 0; i < limit && watch.End() == glz::RunEnd::Running; ++i) {
        world.Frame(kFrameTime);
        if (ads.HoldsTheRun()) continue;
        watch.Sample(world);
        if (options.trace) trace.Frame(watch);
    }
    if (options.trace) trace.Last(watch);
    recorder.Close();

    glz::PrintSummary(stdout, watch, replaying ? options.replay : std::string("the bot"), options.seed);
    std::printf("  seed       %llu\n", static_cast<unsigned long long>(options.seed));
    ads.Print();
    if (watch.End() == glz::RunEnd::Running && !options.FramesGiven())
        std::printf("glazumo-sim: the run did not end within 120 s of game time\n");
    return ExitCode(watch.End(), options.FramesGiven());
}
