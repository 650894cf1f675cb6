#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/prefs/PreferenceStore.h"

namespace eng {

// The game's one way to the preference store: static calls that go to the current store.
// Until a store is set, a process-wide in-memory store answers, so code and tests that
// never set one still work (and keep nothing).
class PlayerPrefs {
public:
    static int GetInt(std::string_view key, int defaultValue = 0) { return Store().GetInt(key, defaultValue); }
    static float GetFloat(std::string_view key, float defaultValue = 0.0f) {
        return Store().GetFloat(key, defaultValue);
    }
    static std::string GetString(std::string_view key, std::string_view defaultValue = {}) {
        return Store().GetString(key, defaultValue);
    }
    // True when the value reached the store (see PreferenceStore); callers may ignore it.
    static bool SetInt(std::string_view key, int value) { return Store().SetInt(key, value); }
    static bool SetFloat(std::string_view key, float value) { return Store().SetFloat(key, value); }
    static bool SetString(std::string_view key, std::string_view value) { return Store().SetString(key, value); }
    static bool HasKey(std::string_view key) { return Store().HasKey(key); }
    static void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
    static void DeleteAll() { Store().DeleteAll(); }
    static void Save() { Store().Flush(); }

    // Routes every call to `store`, which the caller keeps alive while it is set.
    // nullptr goes back to the built-in in-memory store.
    static void SetStore(PreferenceStore* store);
    // Same, but PlayerPrefs owns the store until another one is set.
    static void UseStore(std::unique_ptr<PreferenceStore> store);
    static PreferenceStore& Store();
};

}  // namespace eng
