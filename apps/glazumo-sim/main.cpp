// glazumo-sim: runs the game headless, with no window and no sound, on the same frame loop as
// the desktop game. For now it runs the engine on an empty world; the game's scenes come
// with the next steps.
#include <cstdio>
#include <string_view>

#include "apps/glazumo-sim/SimOptions.h"
#include "engine/core/Random.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/World.h"

namespace {

// Counts the steps the loop hands to a behaviour, to show the run did what it says.
class StepCounter : public eng::Cloneable<StepCounter, eng::Behaviour> {
public:
    static constexpr std::string_view kTypeName = "StepCounter";
    void Update() override { ++updates; }
    void FixedUpdate() override { ++physicsSteps; }
    long updates = 0;
    long physicsSteps = 0;
};

constexpr float kFrameTime = 1.0f / 60.0f;

}  // namespace

int main(int argc, char** argv) {
    glz::SimOptions options = glz::ParseSimOptions(argc, argv);
    if (!options.error.empty()) {
        std::fprintf(stderr, "glazumo-sim: %s\n", options.error.c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(glz::SimUsage(), stdout);
        return 0;
    }

    eng::World world;
    world.Rng() = eng::Random(options.seed);
    eng::GameObject probe = world.CreateObject("Step Counter");
    StepCounter* counter = probe.AddComponent<StepCounter>();

    for (int i = 0; i < options.frames; ++i) world.Frame(kFrameTime);

    const eng::Time& time = world.GetTime();
    std::printf("glazumo-sim: ran %d frames of 1/60 s headless (%.2f s of game time, %ld frame "
                "updates, %ld physics steps of %.2f s, seed %llu).\n",
                options.frames, time.time, counter->updates, counter->physicsSteps,
                static_cast<double>(time.fixedDeltaTime),
                static_cast<unsigned long long>(options.seed));
    std::printf("glazumo-sim: the world is empty for now; the game's scenes come with the next "
                "steps.\n");
    return 0;
}
