#include "game/state/SaveDataProgress.h"

#include <optional>
#include <string>

#include "engine/core/AppEvents.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/state/GameConstants.h"
#include "game/state/PrefKeys.h"
#include "game/state/ProfileClamp.h"
#include "game/state/ProfileDocument.h"

namespace {

struct Registration {
    eng::Event<>::Token quitting = 0;
    eng::Event<>::Token unloading = 0;
    eng::Event<bool>::Token focus = 0;
    eng::Event<bool>::Token pause = 0;
};
std::optional<Registration>& Registered() {
    static std::optional<Registration> registration;
    return registration;
}

// The first backup key that is free or already holds this very value, so an older unreadable
// document is never overwritten by a newer one.
std::string BackupKey(const eng::PreferenceStore& store) {
    std::string key(PrefKeys::GameDataUnreadable);
    for (int n = 2; n < 100; ++n) {
        if (!store.HasKey(key) || store.SameValue(PrefKeys::GameData, key)) break;
        key = std::string(PrefKeys::GameDataUnreadable) + "." + std::to_string(n);
    }
    return key;
}

const char* Described(eng::StoredType type) {
    switch (type) {
        case eng::StoredType::Int: return "an int";
        case eng::StoredType::Float: return "a float";
        default: return "a value of a type this game does not use";
    }
}

// The stored value is copied exactly as it is, whatever its type, before anything can save
// over "GameData", which itself is left as it is until the next save.
void KeepUnreadable(const std::string& problem, bool othersLoaded) {
    eng::PreferenceStore& store = eng::PlayerPrefs::Store();
    std::string backup = BackupKey(store);
    std::string kept = store.CopyKey(PrefKeys::GameData, backup)
                           ? "its value is kept under \"" + backup + "\" before the next save replaces it"
                           : "it could not be copied to \"" + backup + "\", so the next save replaces it";
    eng::Log::Warning("The saved profile \"" + std::string(PrefKeys::GameData) + "\" could not be read (" + problem +
                      "); " +
                      (othersLoaded ? "those members keep their defaults, the others were loaded"
                                    : "the default profile is used") +
                      ", and " + kept + ".");
}

void Load() {
    eng::StoredType type = eng::PlayerPrefs::Store().TypeOf(PrefKeys::GameData);
    if (type != eng::StoredType::String) {
        GameConstants::SetInstance(GameConstants{});
        KeepUnreadable(std::string("it holds ") + Described(type) + ", not text", false);
        return;
    }
    std::string text = eng::PlayerPrefs::GetString(PrefKeys::GameData);
    ProfileDocument::Result read = ProfileDocument::Read(text);
    GameConstants::SetInstance(std::move(read.profile));
    if (read.outcome == ProfileDocument::Outcome::Read) {
        eng::Log::Info("Data Loaded.");
    } else {
        KeepUnreadable(read.problem, read.outcome == ProfileDocument::Outcome::WrongTypes);
    }
}

// One sync to lasting storage when the player may be leaving: the game loses focus, is
// paused or quits. The saves themselves stay cheap: committed, not synced.
void SaveAndFlush() {
    SaveDataProgress::SaveData();
    eng::PlayerPrefs::Save();
}

void RegisterSaveTriggers() {
    auto& events = eng::AppEvents::Get();
    Registration r;
    r.quitting = events.quitting.Add([] { SaveAndFlush(); });
    r.unloading = events.unloading.Add([] { SaveAndFlush(); });
    r.focus = events.focusChanged.Add([](bool hasFocus) {
        SaveDataProgress::OnApplicationFocus(hasFocus);
        if (!hasFocus) eng::PlayerPrefs::Save();
    });
    r.pause = events.pauseChanged.Add([](bool paused) {
        if (paused) eng::PlayerPrefs::Save();
    });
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

// "Data Saved." means the document reached lasting storage: a store that refused the write
// has said so itself, and a store kept only in memory was announced when it was chosen.
void SaveDataProgress::SaveData() {
    bool stored = eng::PlayerPrefs::SetString(PrefKeys::GameData, ProfileDocument::Write(GameConstants::Instance()));
    if (stored && eng::PlayerPrefs::Store().IsPersistent()) eng::Log::Info("Data Saved.");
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
        events.pauseChanged.Remove(r->pause);
        r.reset();
    }
    isFirstTime = true;
    GameConstants::ClearInstance();
    ProfileClamp::ForgetReports();
}
