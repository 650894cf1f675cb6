// Our synthesised clips: every field has one, in range, distinct, repeatable, and the music
// loop meets itself at silence.
#include <gtest/gtest.h>

#include <cmath>

#include "content/audio/GameClips.h"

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
        for (float v : clip->samples) {
            ASSERT_TRUE(std::isfinite(v));
            peak = std::max(peak, std::fabs(v));
        }
        EXPECT_LE(peak, 1.0f);
        EXPECT_GT(peak, 0.3f);
        EXPECT_GT(Rms(clip->samples), 0.02f);
        // No click at either end.
        EXPECT_LT(std::fabs(clip->samples.front()), 0.02f);
        EXPECT_LT(std::fabs(clip->samples.back()), 0.02f);
    }
}

TEST(GameClipsTest, ClipsAreDistinctFromEachOther) {
    const auto named = content::ClipsByName(content::SharedGameClips());
    for (std::size_t i = 0; i < named.size(); ++i) {
        for (std::size_t j = i + 1; j < named.size(); ++j) {
            const auto& a = named[i].second->samples;
            const auto& b = named[j].second->samples;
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
        EXPECT_EQ(na[i].second->samples, nb[i].second->samples) << na[i].first;
}

TEST(GameClipsTest, TheMusicLoopsWithoutAJump) {
    const auto& m = content::SharedGameClips().s_music->samples;
    EXPECT_GE(content::SharedGameClips().s_music->Length(), 3.0f);
    EXPECT_LT(std::fabs(m.front()), 1e-3f);
    EXPECT_LT(std::fabs(m.back()), 1e-3f);
    // The step across the seam is no bigger than the steps just inside it.
    float inside = std::max(std::fabs(m[1] - m[0]), std::fabs(m[m.size() - 1] - m[m.size() - 2]));
    EXPECT_LE(std::fabs(m.front() - m.back()), inside + 1e-4f);
}

}  // namespace camera_test
