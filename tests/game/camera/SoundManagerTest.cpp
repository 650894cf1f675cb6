// The sound service: the settings gates, one manager per process, the random effect; and the
// two spinning behaviours.
#include <gtest/gtest.h>

#include <set>

#include "content/audio/GameClips.h"
#include "content/audio/SoundManagerPrefab.h"
#include "engine/components/AudioSource.h"
#include "engine/scene/World.h"
#include "game/flow/RotateModel.h"
#include "game/flow/RotateSprite.h"
#include "game/flow/SoundManager.h"
#include "game/state/GameConstants.h"

#include "CameraFixture.h"

namespace camera_test {

// Drives a prefab-built sound manager through its public calls and reads the result off its two
// audio sources, then checks that two behaviours turn their objects by speed times frame time. The
// Sound and Music settings live in the GameConstants singleton, and the manager registers itself
// in a static Instance, so the fixture resets the settings around each test and builds a new world
// every time. Time passes only when a test calls world.Frame, here in steps of 0.02 s.
constexpr float kFrame = 0.02f;

class SoundManagerTest : public ::testing::Test {
protected:
    eng::World world;
    const content::GameClips& clips = content::SharedGameClips();
    GameObject obj;
    SoundManager* sm = nullptr;
    eng::AudioSource* fx = nullptr;
    eng::AudioSource* music = nullptr;

    void SetUp() override {
        // Must come before the prefab is built: the music starts during the build if Music is on,
        // so a flag left off by an earlier test would leave the source silent.
        GameConstants::ClearInstance();
        world.SetActiveScene(world.NewScene(2, "GamePlay"));
        obj = content::BuildSoundManager(world, clips);
        sm = obj.GetComponent<SoundManager>();
        // Raw pointers into components of obj, so they hold only while the manager object lives.
        fx = sm->EffectsSource.Get();
        music = sm->MusicSource.Get();
    }
    void TearDown() override { GameConstants::ClearInstance(); }
    GameConstants& Settings() { return GameConstants::Instance(); }
};

TEST_F(SoundManagerTest, ThePrefabWiresTwoSourcesAndStartsTheMusicWhenMusicIsOn) {
    ASSERT_NE(fx, nullptr);
    ASSERT_NE(music, nullptr);
    EXPECT_NE(fx, music);
    EXPECT_EQ(SoundManager::Instance.Get(), sm);
    EXPECT_TRUE(music->loop);
    EXPECT_EQ(music->clip, clips.s_music);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FALSE(fx->isPlaying());
    EXPECT_FLOAT_EQ(sm->LowPitchRange, 0.95f);
    EXPECT_FLOAT_EQ(sm->HighPitchRange, 1.05f);
}

TEST_F(SoundManagerTest, PlayIsGatedBySoundAndANewEffectCutsTheOldOne) {
    Settings().Sound = false;
    sm->Play(clips.s_stackAdd);
    // The gate is checked before the clip is assigned, which is why the source still has no clip
    // at all.
    EXPECT_EQ(fx->clip, nullptr);  // untouched
    EXPECT_FALSE(fx->isPlaying());

    Settings().Sound = true;
    sm->Play(clips.s_stackAdd);
    EXPECT_EQ(fx->clip, clips.s_stackAdd);
    EXPECT_TRUE(fx->isPlaying());
    // The serial rises by one per started playback. The second Play must add exactly one on the
    // same source, which shows that the new effect replaces the old one there.
    std::uint32_t serial = fx->PlaySerial();
    sm->Play(clips.s_knifeCut);
    EXPECT_EQ(fx->clip, clips.s_knifeCut);
    EXPECT_EQ(fx->PlaySerial(), serial + 1);

    Settings().Sound = false;
    sm->Play(clips.s_pass);
    EXPECT_EQ(fx->clip, clips.s_knifeCut);  // the running effect is left alone
}

TEST_F(SoundManagerTest, MusicOffBlocksPlayMusicButNotStopPauseOrResume) {
    // SetUp has already started the music, so it is stopped first; otherwise the blocked PlayMusic
    // below could not be told from one that worked.
    sm->StopMusic();
    Settings().Music = false;
    sm->PlayMusic(clips.s_music);
    EXPECT_FALSE(music->isPlaying());

    Settings().Music = true;
    sm->PlayMusic(clips.s_music);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FLOAT_EQ(music->time(), 0);
    // Moves the track on before the pause, so that it is paused in mid-play and not at its start.
    world.Frame(kFrame);
    sm->PauseMusic();
    EXPECT_TRUE(music->isPaused());

    Settings().Music = false;
    // Resuming works with Music off: the setting is consulted when a track is started, not when a
    // paused one goes on.
    sm->ResumeMusic();
    EXPECT_TRUE(music->isPlaying());
    sm->StopMusic();
    EXPECT_FALSE(music->isPlaying());
}

TEST_F(SoundManagerTest, ASecondManagerRemovesItselfAndTheFirstKeepsItsMusic) {
    world.Frame(kFrame);
    // Kept as a marker. If the second manager restarted the track, its time would fall back to
    // about zero and the last comparison would fail.
    float playedFor = music->time();
    ASSERT_GT(playedFor, 0);
    // The gameplay scene is loaded again: the old scene goes, the new one brings its own copy.
    eng::SceneHandle old = world.ActiveScene();
    world.SetActiveScene(world.NewScene(2, "GamePlay"));
    world.UnloadScene(old);
    // The manager outlives the scene it was built in, so unloading that scene must not take it
    // along.
    ASSERT_TRUE(obj);
    GameObject second = content::BuildSoundManager(world, clips);
    EXPECT_EQ(SoundManager::Instance.Get(), sm);
    // The duplicate is looked for only after a frame, which gives its removal time to take effect.
    world.Frame(kFrame);
    EXPECT_FALSE(second);
    EXPECT_EQ(SoundManager::Instance.Get(), sm);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_GT(music->time(), playedFor);
    EXPECT_EQ(world.FindObjectsOfType<SoundManager>().size(), 1u);
}

TEST_F(SoundManagerTest, ADestroyedManagerLeavesNoInstance) {
    world.Destroy(obj);
    world.Frame(kFrame);
    EXPECT_FALSE(SoundManager::Instance);
}

TEST_F(SoundManagerTest, RandomEffectDrawsAClipAndAPitchThatStaysWhateverTheSoundSetting) {
    // Sound is off on purpose: unlike Play, the random effect does not ask for the setting.
    Settings().Sound = false;
    const std::vector<eng::AudioClipRef> list = {clips.s_pass, clips.s_freeze, clips.s_thief};
    std::set<const eng::AudioClip*> heard;
    // Both start outside the pitch range on the wrong side, so the first draw replaces them both.
    float low = 2, high = 0;
    for (int i = 0; i < 200; ++i) {
        sm->RandomSoundEffect(list);
        EXPECT_TRUE(fx->isPlaying());
        heard.insert(fx->clip.get());
        low = std::min(low, fx->pitch);
        high = std::max(high, fx->pitch);
    }
    // With 200 draws from three clips, an even pick would practically never miss one, so a missing
    // clip points to a biased or broken draw.
    EXPECT_EQ(heard.size(), 3u);
    EXPECT_GE(low, 0.95f);
    EXPECT_LE(high, 1.05f);
    // The widest spread is 1.05 - 0.95 = 0.1, with a little room for float rounding. The next
    // check wants more than half of that, which a constant pitch would fail.
    EXPECT_LT(high - low, 0.1f + 1e-6f);
    EXPECT_GT(high - low, 0.05f);
    float kept = fx->pitch;
    Settings().Sound = true;
    sm->Play(clips.s_stackAdd);
    // Play leaves the pitch alone, so the last random pitch also colours the next ordinary effect.
    EXPECT_FLOAT_EQ(fx->pitch, kept);

    eng::AudioClipRef before = fx->clip;
    // An empty list has nothing to draw from and must leave the current clip in place.
    sm->RandomSoundEffect({});
    EXPECT_EQ(fx->clip, before);
}

TEST_F(SoundManagerTest, ManagerWithoutSourcesDoesNothing) {
    const std::uint32_t effects = fx->PlaySerial();
    const float pitch = fx->pitch;
    GameObject bare = world.CreateObject("Bare");
    // Without this the new manager would find the prefab's one registered and remove itself as a
    // duplicate.
    SoundManager::Instance = nullptr;
    auto* lone = bare.AddComponent<SoundManager>();
    lone->Play(clips.s_pass);
    lone->PlayMusic(clips.s_music);
    lone->PauseMusic();
    lone->ResumeMusic();
    lone->StopMusic();
    lone->RandomSoundEffect({clips.s_pass});
    EXPECT_EQ(SoundManager::Instance.Get(), lone);
    // Nothing was borrowed: the prefab's sources, in the same scene, are left as they were.
    EXPECT_EQ(bare.GetComponent<eng::AudioSource>(), nullptr);
    EXPECT_EQ(fx->PlaySerial(), effects);
    EXPECT_EQ(fx->clip, nullptr);
    EXPECT_FLOAT_EQ(fx->pitch, pitch);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FALSE(music->isPaused());
    EXPECT_EQ(music->clip, clips.s_music);
}

TEST(RotateBehaviourTest, SpinsAboutOwnAxesBySpeedTimesFrameTime) {
    eng::World world;
    GameObject model = world.CreateObject("Model");
    model.SetRotation(eng::Quat::Euler(0, 90, 0));
    auto* rm = model.AddComponent<RotateModel>();
    GameObject tilted = world.CreateObject("Tilted");
    // The angles choose the axis: this one turns about x, while the first model keeps its default
    // and turns about z.
    tilted.AddComponent<RotateModel>()->rotaionAngles = {1, 0, 0};
    GameObject sprite = world.CreateObject("Sprite");
    sprite.AddComponent<RotateSprite>()->speed = 100;
    for (int i = 0; i < 10; ++i) world.Frame(kFrame);
    // The default speed of 50 degrees a second over 10 frames of 0.02 s gives 10 degrees; the
    // sprite at 100 gives 20.
    EXPECT_FLOAT_EQ(rm->speed, 50);
    // Compares by the angle between the two rotations, within 0.01 degrees, because ten small
    // turns add up rounding errors.
    auto near = [](eng::Quat a, eng::Quat b) { return Degrees(a, b) < 1e-2f; };
    // About the model's own z, which after the 90-degree yaw is the world x.
    EXPECT_TRUE(near(model.Rotation(), eng::Quat::Euler(0, 90, 0) * eng::Quat::Euler(0, 0, 10)));
    EXPECT_TRUE(near(tilted.Rotation(), eng::Quat::Euler(10, 0, 0)));
    EXPECT_TRUE(near(sprite.Rotation(), eng::Quat::Euler(0, 0, 20)));
}

}  // namespace camera_test
