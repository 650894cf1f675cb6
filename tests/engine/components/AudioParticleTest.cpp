#include <gtest/gtest.h>

#include "engine/components/AudioSource.h"
#include "engine/components/ParticleSystem.h"
#include "engine/scene/World.h"

namespace eng {
namespace {

constexpr float kDt = 0.125f;

// --- particles --------------------------------------------------------------------------------

TEST(ParticleSystemTest, StartColourWrittenThroughAKeptHandleSticksAndReachesNewParticles) {
    World world;
    GameObject obj = world.CreateObject("Juice");
    auto* ps = obj.AddComponent<ParticleSystem>();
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
    obj.SetActive(false);
    auto* ps = obj.AddComponent<ParticleSystem>();
    ps->settings.playOnAwake = true;
    ps->settings.duration = 0.5f;
    ps->settings.startLifetime = 0.25f;
    ps->emission.rateOverTime = 0;
    ps->emission.bursts = {{0.0f, 5}};
    world.Frame(kDt);
    EXPECT_FALSE(ps->isPlaying()) << "hidden: not started";

    obj.SetActive(true);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_EQ(ps->ParticleCount(), 5) << "the burst at 0 comes out with the start";

    world.Frame(kDt);
    EXPECT_EQ(ps->ParticleCount(), 5);
    world.Frame(kDt);
    EXPECT_EQ(ps->ParticleCount(), 0) << "lifetime 0.25 s is over";
    EXPECT_TRUE(ps->isPlaying()) << "the 0.5 s cycle is not";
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
        ps->settings.startLifetime = 10;
        ps->emission.rateOverTime = 8;  // one particle per frame
        ps->seed = 42;
        ps->Play();
        return ps;
    };
    ParticleSystem* a = make("A");
    ParticleSystem* b = make("B");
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

    src->Stop();
    EXPECT_FALSE(src->isPlaying());
    EXPECT_FLOAT_EQ(src->time(), 0.0f);
}

TEST_F(AudioSourceTest, LoopWrapsAndPlayOnAwakeStartsOnActivationWhileHidingStops) {
    src->clip = coin;
    src->loop = true;
    src->playOnAwake = true;
    obj.SetActive(false);
    EXPECT_FALSE(src->isPlaying());
    obj.SetActive(true);
    EXPECT_TRUE(src->isPlaying());
    Frames(5);  // 0.625 s on a 0.5 s loop
    EXPECT_TRUE(src->isPlaying());
    EXPECT_FLOAT_EQ(src->time(), 0.125f);

    obj.SetActive(false);
    EXPECT_FALSE(src->isPlaying());
}

}  // namespace
}  // namespace eng
