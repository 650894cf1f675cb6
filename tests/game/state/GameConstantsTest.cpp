// The current profile object, the process-wide values and InitializeConstants.
#include <gtest/gtest.h>

#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/state/GameConstants.h"
#include "game/state/PrefKeys.h"

namespace {

using GC = GameConstants;

// Checks the current profile object, the static run values and the preference catalogue against an
// in-memory store. The profile and the static values outlive a test, so the fixture resets both
// before and after each one. The tests move values away from their defaults, trigger one kind of
// reset, and check which values came back and which stayed.
class GameConstantsTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::PlayerPrefs::SetStore(&store);
        GC::ClearInstance();
        GC::ResetProcessValues();
    }
    // The store is a member of the fixture and is destroyed after this runs, so PlayerPrefs must
    // let go of it here or it would keep a dangling pointer.
    void TearDown() override {
        eng::PlayerPrefs::SetStore(nullptr);
        GC::ClearInstance();
        GC::ResetProcessValues();
    }
    eng::MemoryPreferenceStore store;
};

TEST_F(GameConstantsTest, InstanceIsCreatedWithDefaultsOnceAndKept) {
    GC& first = GC::Instance();
    EXPECT_EQ(first.currentLevel, 1);
    EXPECT_EQ(first.totalCash, 100);
    first.totalCash = 250;
    EXPECT_EQ(&GC::Instance(), &first);
    EXPECT_EQ(GC::Instance().totalCash, 250);

    // The replacement takes over as a whole and is not merged: it was built with the default cash,
    // so 100 shows up where the old profile had 250.
    GC replacement;
    replacement.currentLevel = 8;
    GC::SetInstance(replacement);
    EXPECT_EQ(GC::Instance().currentLevel, 8);
    EXPECT_EQ(GC::Instance().totalCash, 100);

    GC::ClearInstance();
    EXPECT_EQ(GC::Instance().currentLevel, 1);
}

// The rows of the process-wide table that InitializeConstants resets, and those it leaves.
TEST_F(GameConstantsTest, InitializeConstantsResetsTheRunValuesOnly) {
    // Each value is moved away from the one expected after the reset, so a field that the reset
    // misses fails its check.
    GC::maxPlayerSpeed = 30.0f;
    GC::shieldTime = 13.0f;
    GC::scoreToAdd = 4;
    GC::revive = true;
    GC::magnetAd = true;
    GC::magnetRecieved = true;
    GC::shieldRecieved = true;
    GC::memorySize = 1;
    // Not reset:
    GC::IsPlayerMoving = true;
    GC::LevelStarted = true;
    GC::LevelLoaded = true;
    GC::onBar = true;
    GC::addBarCone = 3;
    // This flag and appLounchAd start as true, so they are set to false here; otherwise an
    // unwanted reset would go unnoticed.
    GC::canShowAppOpen = false;
    GC::isMaxRewardedAdReady = true;
    GC::isTrucking = true;
    GC::truckAd = true;
    GC::appLounchAd = false;

    GC::InitializeConstants();

    EXPECT_EQ(GC::maxPlayerSpeed, 15.0f);
    EXPECT_EQ(GC::shieldTime, 10.0f);
    EXPECT_EQ(GC::scoreToAdd, 0);
    EXPECT_FALSE(GC::revive);
    EXPECT_FALSE(GC::magnetAd);
    EXPECT_FALSE(GC::magnetRecieved);
    EXPECT_FALSE(GC::shieldRecieved);
    EXPECT_EQ(GC::memorySize, 1024);  // "AdmobMemoryLimit" absent

    EXPECT_TRUE(GC::IsPlayerMoving);
    EXPECT_TRUE(GC::LevelStarted);
    EXPECT_TRUE(GC::LevelLoaded);
    EXPECT_TRUE(GC::onBar);
    EXPECT_EQ(GC::addBarCone, 3);
    EXPECT_FALSE(GC::canShowAppOpen);
    EXPECT_TRUE(GC::isMaxRewardedAdReady);
    EXPECT_TRUE(GC::isTrucking);
    EXPECT_TRUE(GC::truckAd);
    EXPECT_FALSE(GC::appLounchAd);
}

// With the key stored its value wins; the test above covers the absent key, which gives 1024.
TEST_F(GameConstantsTest, InitializeConstantsCopiesTheStoredMemoryLimit) {
    eng::PlayerPrefs::SetInt("AdmobMemoryLimit", 2048);
    GC::InitializeConstants();
    EXPECT_EQ(GC::memorySize, 2048);
}

// This reset reaches further than InitializeConstants: IsPlayerMoving, addBarCone, canShowAppOpen
// and appLounchAd, which that one leaves alone, go back as well.
TEST_F(GameConstantsTest, ResetProcessValuesRestoresTheProcessStartValues) {
    GC::IsPlayerMoving = true;
    GC::canShowAppOpen = false;
    GC::appLounchAd = false;
    GC::memorySize = 1;
    GC::maxPlayerSpeed = 1.0f;
    GC::addBarCone = 9;
    GC::ResetProcessValues();
    EXPECT_FALSE(GC::IsPlayerMoving);
    EXPECT_TRUE(GC::canShowAppOpen);
    EXPECT_TRUE(GC::appLounchAd);
    EXPECT_EQ(GC::memorySize, 1024);
    EXPECT_EQ(GC::maxPlayerSpeed, 15.0f);
    EXPECT_EQ(GC::addBarCone, 0);
}

TEST_F(GameConstantsTest, CatalogueDefaultsApplyWhenKeysAreAbsent) {
    EXPECT_EQ(PrefKeys::Get(PrefKeys::Restart), -1);
    EXPECT_EQ(PrefKeys::Get(PrefKeys::Hands), "000000");
    EXPECT_EQ(PrefKeys::Get(PrefKeys::Render), 1.0f);
    // One key, two readers with their own defaults.
    EXPECT_EQ(PrefKeys::Get(PrefKeys::ShowMaxAdsAtBoot), 1);
    EXPECT_EQ(PrefKeys::Get(PrefKeys::ShowMaxAdsInRemoteConfig), 0);

    PrefKeys::Set(PrefKeys::Restart, 4);
    PrefKeys::Set(PrefKeys::Render, 0.25f);
    PrefKeys::Set(PrefKeys::Hands, "010000");
    PrefKeys::Set(PrefKeys::ShowMaxAdsAtBoot, 0);
    // Reading the store directly proves that the catalogue wrote under this key with this type.
    // The fallback passed in differs from the expected value, so a missing key cannot pass.
    EXPECT_EQ(store.GetInt("Restart", -1), 4);
    EXPECT_EQ(store.GetFloat("Render", 1.0f), 0.25f);
    EXPECT_EQ(store.GetString("Hands"), "010000");
    EXPECT_EQ(PrefKeys::Get(PrefKeys::ShowMaxAdsInRemoteConfig), 0);
    // Once the key is gone the catalogue default returns, so the 4 written above is not remembered
    // anywhere else.
    eng::PlayerPrefs::DeleteKey(PrefKeys::Restart.key);
    EXPECT_EQ(PrefKeys::Get(PrefKeys::Restart), -1);
}

}  // namespace
