/*
 * Follows sound from the scene to the output samples. AudioFeeder turns the playing AudioSources
 * of a World into a list of AudioVoice and submits it to an AudioOut; SoftwareMixer takes such a
 * list and renders it into a float buffer. The feeder tests stop at the hand-over and inspect the
 * recorded voices, while the mixer tests build voices by hand and need no scene. In between, the
 * lazy clip tests check when a clip's samples are made. Sample rates are tiny, so positions in
 * seconds convert to sample indices in the head.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/components/AudioSource.h"
#include "engine/render/AudioFeeder.h"
#include "engine/scene/World.h"
#include "platform/desktop/SoftwareMixer.h"

namespace eng {
namespace {

// --- the engine hands its playing sources over -----------------------------------------------

struct RecordingOut : plat::AudioOut {
    std::vector<plat::AudioVoice> last;
    int submits = 0;
    void Submit(std::span<const plat::AudioVoice> voices) override {
        // The span is only borrowed for the call, so the voices are copied. Each Submit replaces
        // the list of the one before.
        last.assign(voices.begin(), voices.end());
        ++submits;
    }
};

// The source is silent until the caller calls Play; the idle sources in these tests rely on that.
AudioSource* Source(World& w, const char* name, AudioClipRef clip) {
    auto* s = w.CreateObject(name).AddComponent<AudioSource>();
    s->clip = std::move(clip);
    return s;
}

TEST(AudioFeederTest, HandsOverPlayingSourcesOnlyAndKeepsEachSourcesKey) {
    World world;
    auto clip = AudioClip::Make("pop", 100, std::vector<float>(100, 0.5f));
    AudioSource* music = Source(world, "Music", clip);
    AudioSource* paused = Source(world, "Paused", clip);
    AudioSource* muted = Source(world, "Muted", clip);
    AudioSource* idle = Source(world, "Idle", clip);
    AudioSource* hidden = Source(world, "Hidden", clip);
    (void)idle;
    music->volume = 0.7f;
    music->pitch = 2;
    music->loop = true;
    for (AudioSource* s : {music, paused, muted, hidden}) s->Play();
    paused->Pause();
    muted->mute = true;
    hidden->gameObject().SetActive(false);

    RecordingOut out;
    AudioFeeder feeder(out);
    world.Frame(0.1f);
    feeder.Feed(world);

    // Of five sources, the paused, the idle and the hidden one are left out. The other two come in
    // creation order, so index 0 is the music and index 1 the muted source.
    ASSERT_EQ(out.last.size(), 2u);
    const plat::AudioVoice& m = out.last[0];
    EXPECT_FLOAT_EQ(m.volume, 0.7f);
    EXPECT_FLOAT_EQ(m.pitch, 2);
    EXPECT_TRUE(m.loop);
    EXPECT_NEAR(m.position, music->time(), 1e-6f);
    EXPECT_EQ(m.sampleCount, 100);
    EXPECT_EQ(m.sampleRate, 100);
    // The same address: the voice shares the clip's buffer instead of copying the samples.
    EXPECT_EQ(m.samples.get(), clip->Samples().data());
    EXPECT_FLOAT_EQ(out.last[1].volume, 0) << "muted: handed over silent, so it keeps its place";

    // `m` refers into `out.last`, which the next Feed overwrites, so both values are copied out
    // first.
    std::uint64_t key = m.key;
    std::uint32_t serial = m.playSerial;
    world.Frame(0.1f);
    feeder.Feed(world);
    EXPECT_EQ(out.last[0].key, key);
    EXPECT_EQ(out.last[0].playSerial, serial);
    // Play on a source that is already playing also counts as a new play. The key names the
    // source, the serial this particular run of it.
    music->Play();
    feeder.Feed(world);
    EXPECT_NE(out.last[0].playSerial, serial) << "a new play is a new serial";
}

TEST(AudioFeederTest, VoiceKeepsItsClipAliveAfterTheSceneDropsIt) {
    World world;
    AudioSource* s = Source(world, "Music", AudioClip::Make("tune", 10, {0.1f, 0.2f, 0.3f}));
    s->Play();
    RecordingOut out;
    AudioFeeder feeder(out);
    feeder.Feed(world);
    // The source lets go of its clip here. The voice's shared pointer must keep the buffer valid
    // for an output that is still reading it.
    s->clip.reset();
    ASSERT_EQ(out.last.size(), 1u);
    EXPECT_FLOAT_EQ(out.last[0].samples.get()[2], 0.3f);
}

// --- lazy clips: made by the first hand-over, once ------------------------------------------

// A clip whose samples count the times they were made.
struct CountedClip {
    // Shared with the maker function, so the count stays valid wherever the clip ends up. Atomic
    // because the clip may be asked for samples from several threads.
    std::shared_ptr<std::atomic<int>> makes = std::make_shared<std::atomic<int>>(0);
    AudioClipRef clip;
    // `count` is the length promised to the clip, `madeCount` what the maker really returns; a
    // negative value means the same number. At rate 10, a count of 20 lasts 2 seconds.
    CountedClip(const char* name, int count, int madeCount = -1) {
        auto calls = makes;
        int n = madeCount < 0 ? count : madeCount;
        clip = AudioClip::Lazy(name, 10, count, [calls, n] {
            ++*calls;
            std::vector<float> s(static_cast<std::size_t>(n));
            // Sample i is 0.01 * (i + 1), so a value tells its index and no made sample is zero,
            // which keeps it apart from padding.
            for (int i = 0; i < n; ++i) s[static_cast<std::size_t>(i)] = 0.01f * static_cast<float>(i + 1);
            return s;
        });
    }
};

TEST(LazyClipTest, OnlyTheFeedOfAPlayingSourceMakesSamplesAndOnlyOnce) {
    World world;
    CountedClip heard("heard", 20), paused("paused", 20), hidden("hidden", 20), idle("idle", 20);
    AudioSource* playing = Source(world, "Playing", heard.clip);
    AudioSource* p = Source(world, "Paused", paused.clip);
    AudioSource* h = Source(world, "Hidden", hidden.clip);
    Source(world, "Idle", idle.clip);
    for (AudioSource* s : {playing, p, h}) s->Play();
    p->Pause();
    h->gameObject().SetActive(false);
    // Seeking works on time alone and must not make the samples either.
    playing->SetTime(0.5f);

    // Playing, stepping and reading the length are free.
    for (int i = 0; i < 3; ++i) world.Frame(0.1f);
    // 20 promised samples at 10 per second give 2 seconds, known without making one of them.
    EXPECT_FLOAT_EQ(heard.clip->Length(), 2.0f);
    EXPECT_EQ(heard.clip->SampleCount(), 20);
    EXPECT_TRUE(playing->isPlaying());
    for (const CountedClip* c : {&heard, &paused, &hidden, &idle}) {
        EXPECT_EQ(c->makes->load(), 0) << c->clip->name;
        EXPECT_FALSE(c->clip->SamplesMade()) << c->clip->name;
    }

    RecordingOut out;
    AudioFeeder feeder(out);
    // The source began at 0.5 s. Three earlier frames and these four of 0.1 s bring it to 1.2 s at
    // normal speed, short of the 2 s end, so it is still handed over in the last round.
    for (int i = 0; i < 4; ++i) {
        world.Frame(0.1f);
        feeder.Feed(world);
    }
    EXPECT_EQ(heard.makes->load(), 1);
    EXPECT_TRUE(heard.clip->SamplesMade());
    for (const CountedClip* c : {&paused, &hidden, &idle}) EXPECT_EQ(c->makes->load(), 0) << c->clip->name;
    ASSERT_EQ(out.last.size(), 1u);
    EXPECT_EQ(out.last[0].samples.get(), heard.clip->Samples().data());
    EXPECT_EQ(out.last[0].sampleCount, 20);
    // The last of 20 samples: 0.01 * 20 = 0.2.
    EXPECT_FLOAT_EQ(out.last[0].samples.get()[19], 0.2f);
}

TEST(LazyClipTest, SamplesKeepTheLengthPromisedBeforeTheyWereMade) {
    struct Case {
        const char* what;
        int promised, made;
        float last;
    };
    const Case cases[] = {
        {"as promised", 5, 5, 0.05f},
        {"too few: padded with silence", 5, 3, 0.0f},
        {"too many: cut", 5, 8, 0.05f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CountedClip counted("clip", c.promised, c.made);
        const std::vector<float>& s = counted.clip->Samples();
        ASSERT_EQ(s.size(), static_cast<std::size_t>(c.promised));
        // With 3 of 5 made, the samples are 0.01, 0.02, 0.03, 0, 0, so the last is 0. With 8 made,
        // the cut after the fifth leaves 0.05 at the end, not 0.08.
        EXPECT_FLOAT_EQ(s.back(), c.last);
        EXPECT_FLOAT_EQ(s.front(), 0.01f);
    }
}

TEST(LazyClipTest, ManyThreadsAskingAtOnceMakeTheSamplesOnce) {
    CountedClip counted("shared", 50000);
    // Holds the threads back until all have been started, so that their first calls to Samples
    // overlap as much as possible.
    std::atomic<bool> go{false};
    std::vector<const float*> seen(8, nullptr);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&, i] {
            while (!go.load()) std::this_thread::yield();
            // Each thread writes only its own slot, and the vector is not resized meanwhile, so no
            // lock is needed. The slots are read after the joins.
            seen[i] = counted.clip->Samples().data();
        });
    go = true;
    for (std::thread& t : threads) t.join();
    EXPECT_EQ(counted.makes->load(), 1);
    for (const float* p : seen) EXPECT_EQ(p, counted.clip->Samples().data());
}

// --- the mixer -------------------------------------------------------------------------------

plat::AudioVoice Voice(std::uint64_t key, std::vector<float> samples, int rate = 8) {
    plat::AudioVoice v;
    v.key = key;
    auto data = std::make_shared<std::vector<float>>(std::move(samples));
    v.sampleCount = static_cast<int>(data->size());
    // Points at the first sample but shares ownership of the whole vector, so the samples live as
    // long as a copy of the voice does.
    v.samples = std::shared_ptr<const float>(data, data->data());
    v.sampleRate = rate;
    return v;
}

// One float per frame. Each call moves the mixer's cursors on, so consecutive calls give
// consecutive stretches of sound.
std::vector<float> Mix(plat::SoftwareMixer& mixer, int frames) {
    std::vector<float> out(static_cast<std::size_t>(frames));
    mixer.Mix(out.data(), frames);
    return out;
}

TEST(SoftwareMixerTest, MixesVoicesByVolumePitchAndLoop) {
    struct Case {
        const char* what;
        float volume, pitch, position;
        bool loop;
        std::vector<float> want;
    };
    // At rate 8 a sample lasts 0.125 s. Position 0.25 is therefore index 2 (0.4), and 0.375 is
    // index 3, from which pitch -1 walks down to 0. Pitch 0.5 reads indices 0, 0.5, 1 and so on,
    // and index 2.5 blends 0.4 and 0.6 into 0.5.
    const std::vector<float> ramp{0.0f, 0.2f, 0.4f, 0.6f};
    const std::vector<Case> cases{
        {"plain, then silence after the end", 1, 1, 0, false, {0, 0.2f, 0.4f, 0.6f, 0, 0}},
        {"half volume", 0.5f, 1, 0, false, {0, 0.1f, 0.2f, 0.3f, 0, 0}},
        {"double pitch skips samples", 1, 2, 0, false, {0, 0.4f, 0, 0, 0, 0}},
        {"half pitch blends between samples", 1, 0.5f, 0, false, {0, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f}},
        {"looping wraps to the start", 1, 1, 0, true, {0, 0.2f, 0.4f, 0.6f, 0, 0.2f}},
        {"starts where the engine is", 1, 1, 0.25f, false, {0.4f, 0.6f, 0, 0, 0, 0}},
        {"backwards from the end", 1, -1, 0.375f, false, {0.6f, 0.4f, 0.2f, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new mixer for each case: they all use key 1, and a kept cursor would carry over from
        // the case before.
        plat::SoftwareMixer mixer(8);
        plat::AudioVoice v = Voice(1, ramp);
        v.volume = c.volume;
        v.pitch = c.pitch;
        v.position = c.position;
        v.loop = c.loop;
        mixer.Submit({&v, 1});
        std::vector<float> got = Mix(mixer, 6);
        for (std::size_t i = 0; i < c.want.size(); ++i) EXPECT_NEAR(got[i], c.want[i], 1e-5f) << "sample " << i;
    }
}

TEST(SoftwareMixerTest, VoicesSumAndTheSumIsClamped) {
    plat::SoftwareMixer mixer(8);
    // The sums are 0.75, 1.8 and -1.8. No single voice exceeds the range, so the clamp has to come
    // after adding. Different keys keep the two voices apart.
    plat::AudioVoice a = Voice(1, {0.5f, 0.9f, -0.9f}), b = Voice(2, {0.25f, 0.9f, -0.9f});
    plat::AudioVoice both[] = {a, b};
    mixer.Submit(both);
    std::vector<float> got = Mix(mixer, 3);
    EXPECT_NEAR(got[0], 0.75f, 1e-6f);
    EXPECT_FLOAT_EQ(got[1], 1.0f);
    EXPECT_FLOAT_EQ(got[2], -1.0f);
}

TEST(SoftwareMixerTest, ResubmittingCarriesOnButANewPlayOrAJumpStartsOver) {
    plat::SoftwareMixer mixer(8);
    std::vector<float> ramp(16);
    // Each value is its index / 16, so an output sample shows directly where the cursor was.
    for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<float>(i) / 16;
    plat::AudioVoice v = Voice(7, ramp);
    mixer.Submit({&v, 1});
    // Plays samples 0 and 1 and leaves the cursor at 2.
    Mix(mixer, 2);

    // The engine's clock trails the mixer's by a little: the mixer keeps its own cursor.
    v.position = 0.125f;
    // 0.125 s is sample 1, one behind the cursor. Following the engine here would play a sample
    // twice, so 2/16 is expected.
    mixer.Submit({&v, 1});
    EXPECT_NEAR(Mix(mixer, 1)[0], 2.0f / 16, 1e-6f);

    // A jump bigger than the resync distance moves the cursor to the engine's position.
    v.position = 1.5f;
    // The cursor stands at sample 3, or 0.375 s, and the engine at 1.5 s, which is sample 12.
    mixer.Submit({&v, 1});
    EXPECT_NEAR(Mix(mixer, 1)[0], 12.0f / 16, 1e-6f);

    v.position = 0;
    v.playSerial = 1;
    mixer.Submit({&v, 1});
    EXPECT_NEAR(Mix(mixer, 1)[0], 0, 1e-6f) << "a new play starts from the engine's position";
}

TEST(SoftwareMixerTest, VoiceLeftOutOfASubmitGoesQuiet) {
    plat::SoftwareMixer mixer(8);
    // Eight samples last a full second, so after one frame the voice still has seven left and the
    // silence below cannot come from reaching its end.
    plat::AudioVoice v = Voice(1, std::vector<float>(8, 0.5f));
    mixer.Submit({&v, 1});
    EXPECT_FLOAT_EQ(Mix(mixer, 1)[0], 0.5f);
    // A submit is the complete list of what should sound, not a set of additions, so an empty one
    // stops every voice.
    mixer.Submit({});
    EXPECT_FLOAT_EQ(Mix(mixer, 1)[0], 0);
    EXPECT_EQ(mixer.ActiveVoiceCount(), 0);
}

}  // namespace
}  // namespace eng
