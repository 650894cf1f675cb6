// glazumo: the desktop game. An SDL window with OpenGL, the game's world stepped with the real
// frame time, sound through the software mixer, the mouse as a finger.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "apps/glazumo/AppOptions.h"
#include "apps/glazumo/DemoScene.h"
#include "apps/glazumo/DesktopBridge.h"
#include "content/track/RunnerTestScene.h"
#include "engine/core/AppEvents.h"
#include "engine/core/Random.h"
#include "engine/input/InputPlayer.h"
#include "engine/prefs/OpenPreferenceStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/AudioFeeder.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/scene/World.h"
#include "game/state/SaveDataProgress.h"
#include "platform/DataFolder.h"
#include "platform/Services.h"
#include "platform/desktop/SdlApp.h"

namespace {

// A frame longer than this (a stall, a breakpoint) counts as this long.
constexpr double kLongestFrame = 0.1;
constexpr double kFixedFrame = 1.0 / 60.0;

struct Loop {
    plat::SdlApp& app;
    eng::World& world;
    const glz::AppOptions& options;
    eng::DrawListBuilder builder;
    plat::DrawList list;
    std::vector<plat::DesktopEvent> events;
    glz::DesktopBridge bridge;
    bool quit = false;

    // One frame: the window's events go in at the frame's start (the hook), then the world
    // runs and draws itself; the picture goes out at the end.
    void Frame(float dt, bool capture) {
        app.Poll(events);
        world.Frame(dt, [&] {
            builder.Build(world, {static_cast<float>(app.PixelWidth()), static_cast<float>(app.PixelHeight())}, list);
            app.Draw(list);
        });
        if (capture) {
            if (app.Screenshot(options.screenshot)) std::printf("glazumo: wrote %s\n", options.screenshot.c_str());
            else std::fprintf(stderr, "glazumo: could not write %s (check the folder exists and is writable)\n",
                              options.screenshot.c_str());
        }
        app.Present();
    }
};

}  // namespace

int main(int argc, char** argv) {
    glz::AppOptions options = glz::ParseAppOptions(argc, argv);
    if (!options.error.empty()) {
        std::fprintf(stderr, "glazumo: %s\n", options.error.c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(glz::AppUsage(), stdout);
        return 0;
    }

    plat::SdlApp app;
    std::string error;
    std::vector<std::string> notes;
    if (!app.Open({}, error, notes)) {
        std::fprintf(stderr, "glazumo: %s\n", error.c_str());
        return 1;
    }
    for (const std::string& n : notes) std::fprintf(stderr, "glazumo: %s\n", n.c_str());
    std::printf("glazumo: %s, %dx%d pixels\n", app.GlDescription().c_str(), app.PixelWidth(), app.PixelHeight());
    plat::Services::SetDevice(&app.Device());

    eng::PlayerPrefs::UseStore(eng::OpenPreferenceStore(plat::DataFolder(argc, argv)));
    SaveDataProgress::LoadData();

    {
        eng::World world;
        world.Rng() = eng::Random(options.seed);
        if (options.demo) glz::BuildDemoScene(world);
        else content::BuildRunnerTestScene(world);

        eng::AudioFeeder feeder(app.Audio());
        Loop loop{app, world, options, {}, {}, {}, {}};
        eng::InputPlayer replay;
        bool replaying = !options.input.empty() && replay.Open(options.input);
        if (!options.input.empty() && !replaying) return 2;  // the player has logged what is wrong
        world.AddFrameStartHook([&] {
            if (loop.bridge.Apply(loop.events, world.Input())) loop.quit = true;
            // A recording replaces the window's input frame by frame while it lasts.
            if (replaying) replaying = replay.Feed(world.Input());
        });

        double last = app.Seconds();
        for (int frame = 1; !loop.quit && !app.Device().QuitRequested(); ++frame) {
            double now = app.Seconds();
            double dt = options.fixedStep ? kFixedFrame : std::min(now - last, kLongestFrame);
            last = now;
            bool lastFrame = options.frames > 0 && frame >= options.frames;
            loop.Frame(static_cast<float>(dt), lastFrame && !options.screenshot.empty());
            feeder.Feed(world);
            if (lastFrame) break;
        }
        eng::AppEvents::Get().quitting.Raise();
    }
    plat::Services::SetDevice(nullptr);
    return 0;
}
