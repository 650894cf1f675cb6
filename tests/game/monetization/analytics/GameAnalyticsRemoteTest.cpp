// The game-analytics thresholds of every gameplay scene load.
#include <gtest/gtest.h>

#include <map>

#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/monetization/GameAnalyticsRemote.h"
#include "game/state/GameConstants.h"
#include "platform/analytics/AnalyticsServices.h"
#include "platform/analytics/GameAnalytics.h"

namespace {

// The game-analytics service's configuration, and nothing else of it.
class ScriptedGameAnalytics final : public plat::GameAnalytics {
public:
    // While false, the service counts as not having its configuration yet; the values below can
    // still be filled to show that they are ignored.
    bool ready = true;
    std::map<std::string, std::string, std::less<>> values;
    void Initialize() override {}
    void SubscribeMaxImpressions() override {}
    void NewDesignEvent(std::string_view) override {}
    void NewDesignEvent(std::string_view, float) override {}
    void NewProgressionEvent(plat::GAProgressionStatus, std::string_view) override {}
    void NewProgressionEvent(plat::GAProgressionStatus, std::string_view, std::string_view) override {}
    void NewAdEvent(plat::GAAdAction, plat::GAAdType, std::string_view, std::string_view) override {}
    bool IsRemoteConfigsReady() const override { return ready; }
    // Returns the caller's fallback for an unknown key, so the defaults seen in these tests come
    // from LoadGARemote and not from this class.
    std::string GetRemoteConfigsValueAsString(std::string_view key, std::string_view fallback) const override {
        const auto it = values.find(key);
        return it == values.end() ? std::string(fallback) : it->second;
    }
};

// Installs the scripted service, the store and a fresh profile for one test, and takes them out
// again before the members they point to are destroyed.
class GARemoteTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::PlayerPrefs::SetStore(&store);
        GameConstants::ClearInstance();
        plat::AnalyticsServices::SetGame(&ga);
        // Values no threshold rule gives, so a field left alone shows.
        GameConstants& p = GameConstants::Instance();
        p.adAfterLevel = p.metaAfterLevel = p.metaAdAfterLevel = p.midAdAfterLevel = p.mrecAfterLevel = 50;
    }
    void TearDown() override {
        plat::AnalyticsServices::SetGame(nullptr);
        eng::PlayerPrefs::SetStore(nullptr);
        GameConstants::ClearInstance();
    }
    // Expected lists must follow this order: ad, meta, meta ad, mid ad, MREC.
    std::vector<int> Thresholds() const {
        const GameConstants& p = GameConstants::Instance();
        return {p.adAfterLevel, p.metaAfterLevel, p.metaAdAfterLevel, p.midAdAfterLevel, p.mrecAfterLevel};
    }
    eng::MemoryPreferenceStore store;
    ScriptedGameAnalytics ga;
    // Belongs to the fixture, so it carries its values from one load to the next within a test,
    // but not between tests.
    GARemoteStaging staging;
};

TEST_F(GARemoteTest, NotReadyGivesTheFixedThresholdsWhateverTheProfileHeld) {
    ga.ready = false;
    // A value is on offer all the same: a load that skipped the readiness check would give 9 in
    // place of 1.
    ga.values = {{"ShowAdAfter", "9"}};
    LoadGARemote(staging);
    // ad, meta, meta ad, mid ad, MREC
    EXPECT_EQ(Thresholds(), (std::vector<int>{1, 2, 3, 4, 3}));
}

// The numbers equal the fixed ones of the case above but take another path: the service hands back
// the fallback texts, which then have to parse.
TEST_F(GARemoteTest, ReadyWithoutValuesGivesEachKeysDefaultText) {
    LoadGARemote(staging);
    EXPECT_EQ(Thresholds(), (std::vector<int>{1, 2, 3, 4, 3}));
}

// Each key lands in its own field: distinct values show a swapped pair.
TEST_F(GARemoteTest, EachKeyGoesToItsField) {
    // Remote keys, staging fields and profile fields are named differently: ShowMetaAfter goes to
    // showMetaAfterLevel in the staging object and to metaAfterLevel in the profile. Both ends are
    // therefore checked.
    ga.values = {{"ShowAdAfter", "11"}, {"ShowMetaAfter", "12"}, {"ShowMetaAdAfter", "13"},
                 {"MidAdAfterLevel", "14"}, {"MrecAdAfterLevel", "15"}};
    LoadGARemote(staging);
    EXPECT_EQ(Thresholds(), (std::vector<int>{11, 12, 13, 14, 15}));
    EXPECT_EQ(staging.adAfterLevel, 11);
    EXPECT_EQ(staging.showMetaAfterLevel, 12);
    EXPECT_EQ(staging.metaAdAfterLevel, 13);
    EXPECT_EQ(staging.midAdAfterLevel, 14);
    EXPECT_EQ(staging.mrecAdAfterLevel, 15);
}

struct TextCase {
    const char* label;
    const char* text;
    int want;  // 50: left as it was
};
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.label; }

// Reuses the fixture's SetUp, so a text that is refused leaves the profile at 50.
class ThresholdTexts : public GARemoteTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(ThresholdTexts, OnlyDecimalWholeNumbersAreTaken) {
    ga.values = {{"ShowAdAfter", GetParam().text}};
    LoadGARemote(staging);
    EXPECT_EQ(GameConstants::Instance().adAfterLevel, GetParam().want);
    EXPECT_EQ(GameConstants::Instance().metaAfterLevel, 2) << "the other keys are still read";
}

// One sign and surrounding spaces are accepted, but the rest must be digits to the end, so "7.5"
// and "7 levels" are refused and not cut down to 7. The largest int passes, and one more is
// refused, not wrapped.
INSTANTIATE_TEST_SUITE_P(
    Remote, ThresholdTexts,
    ::testing::Values(TextCase{"seven", "7", 7}, TextCase{"negative", "-2", -2}, TextCase{"plus", "+3", 3},
                      TextCase{"spaces", " 8 ", 8}, TextCase{"zero", "0", 0},
                      TextCase{"largest", "2147483647", 2147483647}, TextCase{"empty", "", 50},
                      TextCase{"word", "seven", 50}, TextCase{"fraction", "7.5", 50},
                      TextCase{"trailing_word", "7 levels", 50}, TextCase{"too_large", "2147483648", 50},
                      TextCase{"two_signs", "+-1", 50}, TextCase{"sign_only", "-", 50}, TextCase{"hex", "0x7", 50}),
    [](const auto& p) { return std::string(p.param.label); });

// A text that does not parse must not bring back the default either: after 6 and then "six", both
// the staging field and the profile still hold 6, not 1.
TEST_F(GARemoteTest, AStagingFieldKeepsItsValueWhenTheTextDoesNotParse) {
    ga.values = {{"ShowAdAfter", "6"}};
    LoadGARemote(staging);
    ga.values = {{"ShowAdAfter", "six"}};
    LoadGARemote(staging);
    EXPECT_EQ(staging.adAfterLevel, 6);
    EXPECT_EQ(GameConstants::Instance().adAfterLevel, 6);
}

}  // namespace
