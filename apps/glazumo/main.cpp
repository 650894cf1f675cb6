// glazumo: the desktop game. An SDL window with OpenGL (offscreen when there is no display),
// the game's world stepped with the real frame time, sound through the software mixer, the
// mouse as a finger.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "apps/glazumo/AppOptions.h"
#include "apps/glazumo/DesktopAds.h"
#include "apps/glazumo/DemoScene.h"
#include "apps/glazumo/DesktopBridge.h"
#include "apps/glazumo/FrameRate.h"
#include "content/scenes/GameScenes.h"
#include "content/track/RunnerTestScene.h"
#include "engine/core/AppEvents.h"
#include "engine/core/Random.h"
#include "engine/input/InputPlayer.h"
#include "engine/input/InputRecorder.h"
#include "engine/prefs/OpenPreferenceStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/AudioFeeder.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/scene/World.h"
#include "engine/scenes/AssetLoader.h"
#include "engine/scenes/SceneManager.h"
#include "game/flow/GameManager.h"
#include "game/state/GameConstants.h"
#include "game/state/ProfileClamp.h"
#include "game/state/SaveDataProgress.h"
#include "platform/DataFolder.h"
#include "platform/Services.h"
#include "platform/desktop/SdlApp.h"

namespace {

// A frame longer than this (a stall, a breakpoint) counts as this long.
constexpr double kLongestFrame = 0.1;
constexpr double kFixedFrame = 1.0 / 60.0;

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// A screenshot into a folder that is not there would fail only after the whole run.
bool CanWriteInto(const std::string& file) {
    std::filesystem::path folder = std::filesystem::absolute(file).parent_path();
    std::error_code ec;
    return std::filesystem::is_directory(folder, ec);
}

struct Loop {
    plat::SdlApp& app;
    eng::World& world;
    const glz::AppOptions& options;
    eng::DrawListBuilder builder;
    plat::DrawList list;
    std::vector<plat::DesktopEvent> events;
    glz::DesktopBridge bridge;
    glz::FrameRate rate;
    glz::DesktopAds* ads = nullptr;
    bool quit = false;
    bool screenshotFailed = false;

    // One frame: the window's events go in at the frame's start (the hook), then the world
    // runs and draws itself; the picture goes out at the end. The last frame (the frames
    // asked for, or the window closing) is the one a screenshot keeps.
    void Frame(float dt, bool lastFrame) {
        app.Poll(events);
        world.Frame(dt, [&] {
            builder.Build(world, {static_cast<float>(app.PixelWidth()), static_cast<float>(app.PixelHeight())}, list);
            if (ads) ads->Draw(list, world.GetTime().unscaledTime);
            if (options.fps) glz::AddFrameRateText(list, rate.Recent());
            app.Draw(list);
        });
        // A run that must repeat frame for frame places each level on the same frame: the
        // level file read by the loader's worker is in before the next frame.
        if (Repeatable()) world.Assets().WaitForReads();
        if (!options.screenshot.empty() && (lastFrame || quit || app.Device().QuitRequested())) Capture();
        app.Present();
    }

    bool Repeatable() const { return options.fixedStep || !options.replay.empty() || !options.record.empty(); }

    void Capture() {
        if (app.Screenshot(options.screenshot)) {
            std::printf("glazumo: wrote %s\n", options.screenshot.c_str());
            return;
        }
        std::fprintf(stderr, "glazumo: could not write the screenshot %s (check the folder exists and is writable)\n",
                     options.screenshot.c_str());
        screenshotFailed = true;
    }
};

// The gameplay scene at the profile's level; each won level goes on to the next one, in a
// fresh gameplay scene, and each says which level it plays.
void StartLevels(eng::World& world) {
    content::RegisterGameScenes(world);
    world.Scenes().SceneLoaded().Add([](int buildIndex) {
        if (buildIndex != GameManager::kGameplayScene) return;
        std::printf("glazumo: playing level %d\n",
                    ProfileClamp::Level("currentLevel", GameConstants::Instance().currentLevel));
        std::fflush(stdout);
    });
    world.Scenes().LoadScene(GameManager::kGameplayScene);
}

void PrintRunLine(const plat::SdlApp& app, const glz::FrameRate& rate, double firstFrame, std::uint64_t seed) {
    std::printf("glazumo: %d frames in %.2f s, %.1f frames a second on average (first frame %.3f s after start, "
                "seed %llu)\n",
                rate.Frames(), rate.Seconds(), rate.Average(), firstFrame, static_cast<unsigned long long>(seed));
    std::printf("glazumo: drawn by %s, SDL video driver %s, sound through %s\n", app.GlDescription().c_str(),
                app.VideoDriver().c_str(), app.AudioDriver().empty() ? "nothing" : app.AudioDriver().c_str());
}

}  // namespace

int main(int argc, char** argv) {
    const Clock::time_point start = Clock::now();
    glz::AppOptions options = glz::ParseAppOptions(argc, argv);
    if (!options.error.empty()) {
        std::fprintf(stderr, "glazumo: %s\n", options.error.c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(glz::AppUsage().c_str(), stdout);
        return 0;
    }
    if (!options.warning.empty()) std::fprintf(stderr, "glazumo: %s\n", options.warning.c_str());
    if (!options.screenshot.empty() && !CanWriteInto(options.screenshot)) {
        std::fprintf(stderr, "glazumo: cannot write the screenshot %s: its folder does not exist\n",
                     options.screenshot.c_str());
        return 1;
    }
    eng::InputPlayer replay;
    if (!options.replay.empty() && !replay.Open(options.replay)) {
        std::fprintf(stderr, "glazumo: cannot replay %s (see the line above); write one with --record FILE\n",
                     options.replay.c_str());
        return 2;
    }
    eng::InputRecorder recorder;
    if (!options.record.empty() && !recorder.Open(options.record)) {
        std::fprintf(stderr, "glazumo: cannot record to %s; check that its folder exists and is writable\n",
                     options.record.c_str());
        return 1;
    }

    glz::DesktopAds ads;
    std::string error;
    if (!ads.Configure(options.ads, options.seed, error)) {
        std::fprintf(stderr, "glazumo: --ads: %s\n", error.c_str());
        return 2;
    }
    plat::SdlApp app;
    std::vector<std::string> notes;
    if (!app.Open({}, error, notes)) {
        std::fprintf(stderr, "glazumo: %s\n", error.c_str());
        return 1;
    }
    for (const std::string& n : notes) std::fprintf(stderr, "glazumo: %s\n", n.c_str());
    std::printf("glazumo: %s, SDL video driver %s, %dx%d pixels\n", app.GlDescription().c_str(),
                app.VideoDriver().c_str(), app.PixelWidth(), app.PixelHeight());
    plat::Services::SetDevice(&app.Device());

    eng::PlayerPrefs::UseStore(eng::OpenPreferenceStore(plat::DataFolder(argc, argv)));
    SaveDataProgress::LoadData();

    bool screenshotFailed = false;
    {
        eng::World world;
        world.Rng() = eng::Random(options.seed);
        if (options.demo) glz::BuildDemoScene(world);
        else if (options.testTrack) content::BuildRunnerTestScene(world);
        else StartLevels(world);

        eng::AudioFeeder feeder(app.Audio());
        Loop loop{app, world, options, {}, {}, {}, {}, {}, &ads};
        bool replaying = !options.replay.empty();
        world.AddFrameStartHook([&] {
            if (loop.bridge.Apply(loop.events, world.Input())) loop.quit = true;
            // A recording replaces the window's input frame by frame while it lasts.
            if (replaying) replaying = replay.Feed(world.Input());
            if (recorder.IsOpen()) recorder.Record(world.Input());
        });

        if (!options.demo) ads.Start(world, options.testAd);

        double firstFrame = 0;
        double last = app.Seconds();
        for (int frame = 1;; ++frame) {
            double now = app.Seconds();
            double dt = options.fixedStep ? kFixedFrame : std::min(now - last, kLongestFrame);
            last = now;
            bool lastFrame = options.frames > 0 && frame >= options.frames;
            loop.Frame(static_cast<float>(dt), lastFrame);
            feeder.Feed(world);
            loop.rate.Frame(app.Seconds());
            if (frame == 1) firstFrame = SecondsSince(start);
            if (lastFrame || loop.quit || app.Device().QuitRequested()) break;
        }
        eng::AppEvents::Get().quitting.Raise();
        recorder.Close();
        screenshotFailed = loop.screenshotFailed;
        PrintRunLine(app, loop.rate, firstFrame, options.seed);
    }
    plat::Services::SetDevice(nullptr);
    return screenshotFailed ? 1 : 0;
}
