/*
 * Checks particle systems and audio sources by advancing a World in fixed steps and comparing
 * counts, positions and play times with values worked out by hand. The particle half covers
 * starting, bursts and rates, and then where the randomness comes from: RunParticles builds a
 * whole run from a world seed, and the tests compare such runs with each other. The audio half
 * shares a fixture with one source and two silent clips, whose lengths are what matters.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "engine/components/AudioSource.h"
#include "engine/components/ParticleSystem.h"
#include "engine/core/Random.h"
#include "engine/scene/World.h"

namespace eng {
namespace {

constexpr float kDt = 0.125f;

// --- particles --------------------------------------------------------------------------------

TEST(ParticleSystemTest, StartColourWrittenThroughAKeptHandleSticksAndReachesNewParticles) {
    World world;
    GameObject obj = world.CreateObject("Juice");
    auto* ps = obj.AddComponent<ParticleSystem>();
    // The handle is taken before the colour is set, so the write has to go through to the system's
    // settings. A handle that held its own copy would pass neither check below.
    ParticleMain main = ps->main();  // kept, as game code keeps it in a field
    const Color juice{0.9f, 0.4f, 0.1f, 1};
    main.SetStartColor(juice);

    EXPECT_EQ(ps->settings.startColor, juice);
    EXPECT_EQ(ps->main().startColor(), juice);
    ps->Emit(3);
    ASSERT_EQ(ps->ParticleCount(), 3);
    for (const Particle& p : ps->Particles()) EXPECT_EQ(p.color, juice);
}

TEST(ParticleSystemTest, PlayOnAwakeStartsWhenShownAndAOneShotEndsAfterItsParticles) {
    World world;
    GameObject obj = world.CreateObject("Sparkle");
    // Hidden before the component is added, so the system cannot start before its settings are
    // written.
    obj.SetActive(false);
    auto* ps = obj.AddComponent<ParticleSystem>();
    ps->settings.playOnAwake = true;
    ps->settings.duration = 0.5f;
    ps->settings.startLifetime = 0.25f;
    // With no steady rate the burst is the sole source, which makes the counts below exact.
    ps->emission.rateOverTime = 0;
    ps->emission.bursts = {{0.0f, 5}};
    world.Frame(kDt);
    EXPECT_FALSE(ps->isPlaying()) << "hidden: not started";

    obj.SetActive(true);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_EQ(ps->ParticleCount(), 5) << "the burst at 0 comes out with the start";

    // After one frame the particles are 0.125 s old and still alive; the second frame brings them
    // to their full 0.25 s and they go.
    world.Frame(kDt);
    EXPECT_EQ(ps->ParticleCount(), 5);
    world.Frame(kDt);
    EXPECT_EQ(ps->ParticleCount(), 0) << "lifetime 0.25 s is over";
    EXPECT_TRUE(ps->isPlaying()) << "the 0.5 s cycle is not";
    // Two more frames make four, 0.5 s in all, which completes the cycle of a system that does not
    // loop.
    world.Frame(kDt);
    world.Frame(kDt);
    EXPECT_FALSE(ps->isPlaying());
}

TEST(ParticleSystemTest, SameSeedSameParticlesAndALoopKeepsEmittingAtItsRate) {
    World world;
    auto make = [&](const char* name) {
        GameObject o = world.CreateObject(name);
        auto* ps = o.AddComponent<ParticleSystem>();
        ps->settings.loop = true;
        ps->settings.duration = 0.5f;
        // Far longer than the 1.5 s the test runs, so no particle dies and the count equals the
        // number emitted.
        ps->settings.startLifetime = 10;
        ps->emission.rateOverTime = 8;  // one particle per frame
        ps->seed = 42;
        ps->Play();
        return ps;
    };
    ParticleSystem* a = make("A");
    ParticleSystem* b = make("B");
    // Twelve frames are three cycles of 0.5 s, so reaching 12 particles needs the system to go on
    // emitting past the end of a cycle.
    for (int i = 0; i < 12; ++i) world.Frame(kDt);

    ASSERT_EQ(a->ParticleCount(), 12);
    ASSERT_EQ(b->ParticleCount(), 12);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(a->Particles()[i].position, b->Particles()[i].position);
        EXPECT_EQ(a->Particles()[i].velocity, b->Particles()[i].velocity);
    }
    EXPECT_TRUE(a->isPlaying());
    a->Stop();
    world.Frame(kDt);
    EXPECT_EQ(a->ParticleCount(), 12) << "stopping ends emission, not the particles alive";
}

// A run's particles: a system made in the scene and one copied from a template, each emitting
// a spray around its object; the world's seed set before anything is built, as the programs do.
struct ParticleRun {
    std::vector<Vec3> made, copied;
    std::uint32_t nextDraw = 0;  // the world's next draw once the particles are out
};

// Plays one small run and returns what came out of it. The world's generator is replaced before
// anything is created, since a system with a fixed seed of 0 depends on the run's seed. Both
// systems emit without a frame in between, so the particles are seen as they were born.
ParticleRun RunParticles(std::uint64_t worldSeed, std::uint32_t fixedSeed = 0, int count = 8) {
    World world;
    world.Rng() = Random(worldSeed);
    auto spray = [&](GameObject o) {
        auto* ps = o.GetComponent<ParticleSystem>();
        if (!ps) ps = o.AddComponent<ParticleSystem>();
        ps->shape.kind = ParticleShape::Kind::Sphere;
        ps->shape.radius = 1;
        ps->seed = fixedSeed;
        return ps;
    };
    ParticleSystem* made = spray(world.CreateObject("Sparkle"));
    GameObject templ = world.CreateObjectIn(kTemplateScene, "Juice");
    spray(templ);
    ParticleSystem* copied = world.Instantiate(templ).GetComponent<ParticleSystem>();
    // The seed is written to the copy as well, so the result does not hang on whether
    // instantiating carries it over.
    copied->seed = fixedSeed;
    made->Emit(count);
    copied->Emit(count);
    ParticleRun run;
    // Adding position and velocity folds both into one vector, so a change in either shows in a
    // single comparison.
    for (const Particle& p : made->Particles()) run.made.push_back(p.position + p.velocity);
    for (const Particle& p : copied->Particles()) run.copied.push_back(p.position + p.velocity);
    // Drawn last on purpose: had creating or emitting taken a number from the world's generator,
    // this one would be different.
    run.nextDraw = world.Rng().NextU32();
    return run;
}

struct ParticleSeedCase {
    const char* name;
    std::uint64_t worldA, worldB;
    std::uint32_t fixedSeed;
    bool same;
};
// GoogleTest finds this by its name and argument type and prints the case's name instead of its
// raw bytes.
void PrintTo(const ParticleSeedCase& c, std::ostream* os) { *os << c.name; }

class ParticleSeeds : public ::testing::TestWithParam<ParticleSeedCase> {};

TEST_P(ParticleSeeds, TheRunSeedSetsEveryParticleUnlessTheSystemHasItsOwn) {
    const ParticleSeedCase& c = GetParam();
    const ParticleRun a = RunParticles(c.worldA, c.fixedSeed);
    const ParticleRun b = RunParticles(c.worldB, c.fixedSeed);
    ASSERT_EQ(a.made.size(), 8u);
    ASSERT_EQ(a.copied.size(), 8u);
    for (std::size_t i = 0; i < a.made.size(); ++i) {
        // The equality itself is compared with the expectation. Where the runs should differ, it
        // is not enough that some particle does: each of the eight has to.
        EXPECT_EQ(a.made[i] == b.made[i], c.same) << "made in the scene, particle " << i;
        EXPECT_EQ(a.copied[i] == b.copied[i], c.same) << "copied from a template, particle " << i;
    }
}

// Neighbouring seeds, 0 and 1 among them, must give unrelated particles. In the last case the
// worlds differ but both systems use 42, which outweighs the run's seed.
INSTANTIATE_TEST_SUITE_P(Cases, ParticleSeeds,
                         ::testing::Values(ParticleSeedCase{"SameSeed", 7, 7, 0, true},
                                           ParticleSeedCase{"AnotherSeed", 7, 8, 0, false},
                                           ParticleSeedCase{"SeedZeroAndOne", 0, 1, 0, false},
                                           ParticleSeedCase{"OwnSeedWhateverTheRun", 7, 8, 42, true}),
                         [](const ::testing::TestParamInfo<ParticleSeedCase>& i) { return i.param.name; });

TEST(ParticleSystemTest, SystemsOfOneRunDrawDifferentParticles) {
    const ParticleRun run = RunParticles(7);
    int same = 0;
    for (std::size_t i = 0; i < run.made.size(); ++i) same += run.made[i] == run.copied[i];
    EXPECT_EQ(same, 0) << "two systems made with no draw of the game between them";
}

// Making systems and drawing their particles leaves the game's own draws where they were, so
// adding an effect to a prefab changes no outcome of the run.
TEST(ParticleSystemTest, ParticlesMoveNoOtherDrawOfTheRun) {
    // The reference is the first number of a generator with the same seed that nobody else has
    // drawn from. The three runs then try creating alone, creating with 100 particles from each
    // system, and the same with a seed of their own.
    Random untouched(7);
    const std::uint32_t expected = untouched.NextU32();
    EXPECT_EQ(RunParticles(7, 0, 0).nextDraw, expected);
    EXPECT_EQ(RunParticles(7, 0, 100).nextDraw, expected);
    EXPECT_EQ(RunParticles(7, 42, 100).nextDraw, expected);
}

// --- audio ------------------------------------------------------------------------------------

class AudioSourceTest : public ::testing::Test {
protected:
    World world;
    GameObject obj = world.CreateObject("Sound");
    AudioSource* src = obj.AddComponent<AudioSource>();
    AudioClipRef pop = AudioClip::Silence("pop", 1.0f);
    AudioClipRef coin = AudioClip::Silence("coin", 0.5f);

    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame(kDt);
    }
};

TEST_F(AudioSourceTest, ANewPlayCutsTheOneStillPlayingAndStartsFromTheBeginning) {
    src->clip = pop;
    src->Play();
    Frames(3);
    EXPECT_FLOAT_EQ(src->time(), 0.375f);
    // The serial tells a fresh start from a sound that merely goes on, even when the clip is the
    // same; one Play raises it by one.
    auto serial = src->PlaySerial();

    src->clip = coin;
    src->Play();
    EXPECT_TRUE(src->isPlaying());
    EXPECT_FLOAT_EQ(src->time(), 0.0f);
    EXPECT_EQ(src->clip, coin);
    EXPECT_EQ(src->PlaySerial(), serial + 1);

    Frames(4);  // the 0.5 s clip ends and the source stops by itself
    EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsThePositionAndResumeGoesOnWithPitch) {
    src->clip = pop;
    // At double pitch a frame of 0.125 s moves the position by 0.25 s, before the pause and after
    // it alike.
    src->pitch = 2.0f;
    src->Play();
    Frames(1);
    EXPECT_FLOAT_EQ(src->time(), 0.25f);

    src->Pause();
    EXPECT_FALSE(src->isPlaying());
    EXPECT_TRUE(src->isPaused());
    Frames(3);
    EXPECT_FLOAT_EQ(src->time(), 0.25f);

    src->UnPause();
    Frames(1);
    EXPECT_TRUE(src->isPlaying());
    EXPECT_FLOAT_EQ(src->time(), 0.5f);

    // Unlike a pause, stopping also takes the position back to the start.
    src->Stop();
    EXPECT_FALSE(src->isPlaying());
    EXPECT_FLOAT_EQ(src->time(), 0.0f);
}

TEST_F(AudioSourceTest, LoopWrapsAndPlayOnAwakeStartsOnActivationWhileHidingStops) {
    src->clip = coin;
    src->loop = true;
    src->playOnAwake = true;
    // The object was already active when playOnAwake was set, so it has to be hidden and shown
    // again for the activation to happen.
    obj.SetActive(false);
    EXPECT_FALSE(src->isPlaying());
    obj.SetActive(true);
    EXPECT_TRUE(src->isPlaying());
    Frames(5);  // 0.625 s on a 0.5 s loop
    EXPECT_TRUE(src->isPlaying());
    EXPECT_FLOAT_EQ(src->time(), 0.125f);

    // The clip loops and would not end by itself, so it is the hiding that stops it.
    obj.SetActive(false);
    EXPECT_FALSE(src->isPlaying());
}

}  // namespace
}  // namespace eng
