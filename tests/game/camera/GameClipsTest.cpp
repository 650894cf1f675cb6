// Our synthesised clips: every field has one, in range, distinct, repeatable, and the music
// loop meets itself at silence. They are made only when the sound output first takes them.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <span>

#include "content/audio/GameClips.h"
#include "content/track/ProcessState.h"
#include "content/track/RunnerTestScene.h"
#include "engine/components/AudioSource.h"
#include "engine/render/AudioFeeder.h"
#include "engine/scene/World.h"
#include "game/flow/GameManager.h"
#include "game/flow/SoundManager.h"
#include "platform/Audio.h"

namespace camera_test {

namespace {
float Rms(const std::vector<float>& s) {
    double sum = 0;
    for (float v : s) sum += static_cast<double>(v) * v;
    return s.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / static_cast<double>(s.size())));
}
}  // namespace

TEST(GameClipsTest, EveryClipIsNamedAfterItsFieldAudibleAndInRange) {
    const auto named = content::ClipsByName(content::SharedGameClips());
    ASSERT_EQ(named.size(), 10u);
    for (const auto& [field, clip] : named) {
        SCOPED_TRACE(field);
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->name, field);
        EXPECT_EQ(clip->sampleRate, content::kClipSampleRate);
        EXPECT_GT(clip->Length(), 0.05f);
        EXPECT_LT(clip->Length(), field == "s_music" ? 12.0f : 1.5f);
        float peak = 0;
        for (float v : clip->Samples()) {
            ASSERT_TRUE(std::isfinite(v));
            peak = std::max(peak, std::fabs(v));
        }
        EXPECT_LE(peak, 1.0f);
        EXPECT_GT(peak, 0.3f);
        EXPECT_GT(Rms(clip->Samples()), 0.02f);
        // No click at either end.
        EXPECT_LT(std::fabs(clip->Samples().front()), 0.02f);
        EXPECT_LT(std::fabs(clip->Samples().back()), 0.02f);
    }
}

TEST(GameClipsTest, ClipsAreDistinctFromEachOther) {
    const auto named = content::ClipsByName(content::SharedGameClips());
    for (std::size_t i = 0; i < named.size(); ++i) {
        for (std::size_t j = i + 1; j < named.size(); ++j) {
            const auto& a = named[i].second->Samples();
            const auto& b = named[j].second->Samples();
            std::size_t n = std::min(a.size(), b.size());
            std::vector<float> diff(n);
            for (std::size_t k = 0; k < n; ++k) diff[k] = a[k] - b[k];
            bool differentLength = a.size() != b.size();
            EXPECT_TRUE(differentLength || Rms(diff) > 0.05f)
                << named[i].first << " sounds like " << named[j].first;
            EXPECT_NE(named[i].second, named[j].second);
        }
    }
}

TEST(GameClipsTest, MakingThemAgainGivesTheSameSamples) {
    content::GameClips a = content::MakeGameClips();
    content::GameClips b = content::MakeGameClips();
    auto na = content::ClipsByName(a), nb = content::ClipsByName(b);
    for (std::size_t i = 0; i < na.size(); ++i)
        EXPECT_EQ(na[i].second->Samples(), nb[i].second->Samples()) << na[i].first;
}

TEST(GameClipsTest, TheMusicLoopsWithoutAJump) {
    const auto& m = content::SharedGameClips().s_music->Samples();
    EXPECT_GE(content::SharedGameClips().s_music->Length(), 3.0f);
    EXPECT_LT(std::fabs(m.front()), 1e-3f);
    EXPECT_LT(std::fabs(m.back()), 1e-3f);
    // The step across the seam is no bigger than the steps just inside it.
    float inside = std::max(std::fabs(m[1] - m[0]), std::fabs(m[m.size() - 1] - m[m.size() - 2]));
    EXPECT_LE(std::fabs(m.front() - m.back()), inside + 1e-4f);
}

// What each clip was when every clip was made at start-up: its length, its energy, the energy
// of its first half and the sum of products of neighbouring samples (which follows pitch).
// Making them later must not change a sample.
struct Fingerprint {
    const char* field;
    int samples;
    double energy, firstHalf, neighbours;
};
const Fingerprint kShipped[] = {
    {"s_buttonClick", 1764, 70.8979251, 68.9258639, 64.6698914},
    {"s_knifeCut", 4851, 92.2975614, 88.3099182, 9.97316109},
    {"s_stackAdd", 3087, 233.582003, 195.535162, 229.112367},
    {"s_levelComplete", 26460, 644.589869, 617.74007, 623.1939},
    {"s_levelFail", 22050, 1087.93631, 672.727358, 1083.14445},
    {"s_music", 132300, 3172.23754, 1584.8779, 3163.26455},
    {"s_chewingSound", 7938, 352.001476, 227.472857, 350.796344},
    {"s_pass", 9261, 350.51347, 328.331967, 329.699162},
    {"s_freeze", 11025, 326.185557, 271.098999, 234.89712},
    {"s_thief", 7497, 1250.40204, 944.061284, 1210.19626},
};

TEST(GameClipsTest, LengthsAreKnownBeforeTheSamplesAndTheSamplesAreTheShippedOnes) {
    const auto named = content::ClipsByName(content::MakeGameClips());
    ASSERT_EQ(named.size(), std::size(kShipped));
    for (std::size_t i = 0; i < named.size(); ++i) {
        const Fingerprint& want = kShipped[i];
        const eng::AudioClip& clip = *named[i].second;
        SCOPED_TRACE(want.field);
        ASSERT_EQ(named[i].first, want.field);
        EXPECT_EQ(clip.SampleCount(), want.samples);
        EXPECT_FLOAT_EQ(clip.Length(), static_cast<float>(want.samples) / content::kClipSampleRate);
        EXPECT_FALSE(clip.SamplesMade()) << "reading the length made the samples";

        const std::vector<float>& s = clip.Samples();
        ASSERT_EQ(s.size(), static_cast<std::size_t>(want.samples));
        double energy = 0, firstHalf = 0, neighbours = 0;
        for (std::size_t k = 0; k < s.size(); ++k) {
            double v = s[k];
            energy += v * v;
            if (k < s.size() / 2) firstHalf += v * v;
            if (k + 1 < s.size()) neighbours += v * s[k + 1];
        }
        const double tolerance = 1e-6 * want.energy;
        EXPECT_NEAR(energy, want.energy, tolerance);
        EXPECT_NEAR(firstHalf, want.firstHalf, tolerance);
        EXPECT_NEAR(neighbours, want.neighbours, tolerance);
    }
}

// The simulator's scene with clips of its own, played from the first move to the end line.
class ClipsInARun : public ::testing::Test {
protected:
    ClipsInARun() { content::ResetProcessState(); }
    ~ClipsInARun() override { content::ResetProcessState(); }

    // With a feeder, hands the sound over to it after every frame, as the desktop game does.
    // Returns how many effects the sound manager played.
    std::uint32_t Run(eng::AudioFeeder* feeder) {
        content::RunnerScene scene = content::BuildRunnerTestScene(world, clips);
        world.Frame(kStep);
        scene.player.player.SetPosition({0.2f, 0, 0});  // the first sideways move starts the run
        for (int i = 0; i < 1500 && !scene.manager.gm->ui_winMultiplier.ActiveSelf(); ++i) {
            world.Frame(kStep);
            if (feeder) feeder->Feed(world);
        }
        EXPECT_TRUE(scene.manager.gm->ui_winMultiplier.ActiveSelf()) << "reached the end line";
        return SoundManager::Instance->EffectsSource->PlaySerial();
    }
    std::set<std::string> Made() const {
        std::set<std::string> out;
        for (const auto& [field, clip] : content::ClipsByName(clips))
            if (clip->SamplesMade()) out.insert(field);
        return out;
    }

    static constexpr float kStep = 0.02f;
    eng::World world;
    content::GameClips clips = content::MakeGameClips();
};

TEST_F(ClipsInARun, ARunWithNoSoundOutputMakesNoClip) {
    EXPECT_TRUE(Made().empty()) << "building the scene made samples";
    EXPECT_GE(Run(nullptr), 5u) << "the run plays effects";
    EXPECT_TRUE(Made().empty());
}

// Records which clips the sound output was handed, by their samples.
struct HeardOut : plat::AudioOut {
    std::set<const float*> heard;
    void Submit(std::span<const plat::AudioVoice> voices) override {
        for (const plat::AudioVoice& v : voices) heard.insert(v.samples.get());
    }
};

TEST_F(ClipsInARun, WithSoundOutputEachClipHeardIsMadeAndNoOther) {
    HeardOut out;
    eng::AudioFeeder feeder(out);
    EXPECT_GE(Run(&feeder), 5u);
    std::set<std::string> heard;
    for (const auto& [field, clip] : content::ClipsByName(clips))
        if (clip->SamplesMade() && out.heard.count(clip->Samples().data())) heard.insert(field);
    EXPECT_EQ(Made(), heard) << "a clip was made that was never handed over";
    for (const char* field : {"s_music", "s_stackAdd", "s_freeze"}) EXPECT_TRUE(heard.count(field)) << field;
    for (const char* field : {"s_buttonClick", "s_levelFail", "s_thief"}) EXPECT_FALSE(heard.count(field)) << field;
}

}  // namespace camera_test
