/*
 * Holds the one current profile, created on first use, and resets the static run and ad flags. The
 * two are independent: neither reset function touches the profile, and replacing or dropping the
 * profile leaves the flags alone.
 */
#include "game/state/GameConstants.h"

#include <optional>

#include "game/state/PrefKeys.h"

namespace {
std::optional<GameConstants>& CurrentProfile() {
    static std::optional<GameConstants> profile;
    return profile;
}
}  // namespace

// The reference is valid until ClearInstance destroys the object, so fetch it again after that
// call.
GameConstants& GameConstants::Instance() {
    auto& profile = CurrentProfile();
    if (!profile) profile.emplace();
    return *profile;
}

void GameConstants::SetInstance(GameConstants profile) { CurrentProfile() = std::move(profile); }

void GameConstants::ClearInstance() { CurrentProfile().reset(); }

void GameConstants::InitializeConstants() {
    // The truck finale leaves this at 35 or 0, so a new run has to restore it.
    maxPlayerSpeed = 15.0f;
    shieldTime = 10.0f;
    scoreToAdd = 0;
    revive = false;
    magnetAd = false;
    magnetRecieved = false;
    shieldRecieved = false;
    memorySize = PrefKeys::Get(PrefKeys::AdmobMemoryLimit);
}

// Unlike InitializeConstants, this also resets the ad flags and sets memorySize to 1024 without
// reading the preference store.
void GameConstants::ResetProcessValues() {
    maxPlayerSpeed = 15.0f;
    IsPlayerMoving = false;
    LevelStarted = false;
    LevelLoaded = false;
    onBar = false;
    addBarCone = 0;
    magnetAd = false;
    revive = false;
    canShowAppOpen = true;
    isMaxInitialized = false;
    isAdmobInitialized = false;
    isMaxRewardedAdReady = false;
    isMaxInterstitialAdReady = false;
    isAdmobRewardedAdReady = false;
    isAdmobInterstitialAdReady = false;
    memorySize = 1024;
    magnetRecieved = false;
    shieldRecieved = false;
    shieldTime = 10.0f;
    scoreToAdd = 0;
    isTrucking = false;
    truckAd = false;
    appLounchAd = true;
}
