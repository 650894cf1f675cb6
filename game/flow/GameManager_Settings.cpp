// The settings panel and its three switches. The switches belong to the saved profile and
// act at once: haptics on or off, music stopped or started again from its beginning, sound
// effects gated by the sound manager at each effect.
#include "engine/ui/Image.h"
#include "game/flow/GameManager.h"
#include "game/flow/SoundManager.h"
#include "game/state/GameConstants.h"
#include "game/state/SaveDataProgress.h"
#include "platform/Haptics.h"
#include "platform/Services.h"

void GameManager::SetSettingIcon(eng::Image* image, bool on) {
    if (!image) return;
    image->gameObject().Child(0).SetActive(on);
    image->gameObject().Child(1).SetActive(!on);
}

// The buttons show the saved settings and the haptics service follows its switch.
void GameManager::ApplySettings() {
    const GameConstants& profile = GameConstants::Instance();
    SetSettingIcon(hapticImage.Get(), profile.Haptic);
    SetSettingIcon(soundImage.Get(), profile.Sound);
    SetSettingIcon(musicImage.Get(), profile.Music);
    plat::Services::GetHaptics().SetEnabled(profile.Haptic);
}

void GameManager::SettingButtonClicked() {
    if (showingSettings) HideSettings();
    else ShowSettings();
}

void GameManager::ShowSettings() {
    HideMRECAd();
    ui_SettingPanel.SetActive(true);
    showingSettings = true;
    button_dailyReward.SetActive(false);
}

void GameManager::HideSettings() {
    ui_SettingPanel.SetActive(false);
    showingSettings = false;
    button_dailyReward.SetActive(true);
}

// Each switch is saved at once: a setting the player changed must not come back after the
// app is killed before its next focus change.
void GameManager::ToggleHaptic() {
    GameConstants& profile = GameConstants::Instance();
    profile.Haptic = !profile.Haptic;
    ApplySettings();
    SaveDataProgress::SaveData();
}

void GameManager::ToggleSound() {
    GameConstants& profile = GameConstants::Instance();
    profile.Sound = !profile.Sound;
    ApplySettings();
    SaveDataProgress::SaveData();
}

void GameManager::ToggleMusic() {
    GameConstants& profile = GameConstants::Instance();
    profile.Music = !profile.Music;
    ApplySettings();
    if (SoundManager* sound = SoundManager::Instance.Get()) {
        if (profile.Music) sound->PlayMusic(s_music);
        else sound->StopMusic();
    }
    SaveDataProgress::SaveData();
}
