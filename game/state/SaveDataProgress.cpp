#include "game/state/SaveDataProgress.h"

#include <optional>
#include <string>

#include "engine/core/AppEvents.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/state/GameConstants.h"
#include "game/state/PrefKeys.h"
#include "game/state/ProfileDocument.h"

namespace {

struct Registration {
    eng::Event<>::Token quitting = 0;
    eng::Event<>::Token unloading = 0;
    eng::Event<bool>::Token focus = 0;
};
std::optional<Registration>& Registered() {
    static std::optional<Registration> registration;
    return registration;
}

// The first backup key that is free or already holds this text, so an older unreadable
// document is never overwritten by a newer one.
std::string BackupKeyFor(const std::string& text) {
    std::string key(PrefKeys::GameDataUnreadable);
    for (int n = 2; n < 100; ++n) {
        if (!eng::PlayerPrefs::HasKey(key) || eng::PlayerPrefs::GetString(key) == text) break;
        key = std::string(PrefKeys::GameDataUnreadable) + "." + std::to_string(n);
    }
    return key;
}

// The bad text is copied before anything can save over "GameData", which itself is left as
// it is until the next save.
void KeepUnreadable(const std::string& text, const ProfileDocument::Result& read) {
    std::string backup = BackupKeyFor(text);
    eng::PlayerPrefs::SetString(backup, text);
    std::string kept = read.outcome == ProfileDocument::Outcome::NotJson
                           ? "the default profile is used"
                           : "those members keep their defaults, the others were loaded";
    eng::Log::Warning("The saved profile \"" + std::string(PrefKeys::GameData) + "\" could not be read (" +
                      read.problem + "); " + kept + ", and its text is kept under \"" + backup +
                      "\" before the next save replaces it.");
}

void Load() {
    std::string text = eng::PlayerPrefs::GetString(PrefKeys::GameData);
    ProfileDocument::Result read = ProfileDocument::Read(text);
    GameConstants::SetInstance(std::move(read.profile));
    if (read.outcome == ProfileDocument::Outcome::Read) {
        eng::Log::Info("Data Loaded.");
    } else {
        KeepUnreadable(text, read);
    }
}

void RegisterSaveTriggers() {
    auto& events = eng::AppEvents::Get();
    Registration r;
    r.quitting = events.quitting.Add([] { SaveDataProgress::SaveData(); });
    r.unloading = events.unloading.Add([] { SaveDataProgress::SaveData(); });
    r.focus = events.focusChanged.Add([](bool hasFocus) { SaveDataProgress::OnApplicationFocus(hasFocus); });
    Registered() = r;
}

}  // namespace

void SaveDataProgress::LoadData() {
    if (!isFirstTime) return;
    if (eng::PlayerPrefs::HasKey(PrefKeys::GameData)) {
        Load();
    } else {
        SaveData();
    }
    RegisterSaveTriggers();
    isFirstTime = false;
}

void SaveDataProgress::SaveData() {
    eng::PlayerPrefs::SetString(PrefKeys::GameData, ProfileDocument::Write(GameConstants::Instance()));
    eng::Log::Info("Data Saved.");
}

void SaveDataProgress::OnApplicationFocus(bool) {
    if (!isFirstTime) SaveData();
}

void SaveDataProgress::ResetForTests() {
    if (auto& r = Registered()) {
        auto& events = eng::AppEvents::Get();
        events.quitting.Remove(r->quitting);
        events.unloading.Remove(r->unloading);
        events.focusChanged.Remove(r->focus);
        r.reset();
    }
    isFirstTime = true;
    GameConstants::ClearInstance();
}
