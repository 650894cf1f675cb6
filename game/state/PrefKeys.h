#pragma once
#include <string>
#include <string_view>

#include "engine/prefs/PlayerPrefs.h"

// A preference key with the default its readers pass.
struct IntPref {
    std::string_view key;
    int defaultValue;
};
struct FloatPref {
    std::string_view key;
    float defaultValue;
};
struct StringPref {
    std::string_view key;
    std::string_view defaultValue;
};

// Every key the game keeps in the preference store, with its default on read. Code names a
// key through these constants so a key's spelling and default live in one place.
namespace PrefKeys {

// The saved profile document; read only when present (SaveDataProgress).
inline constexpr std::string_view GameData = "GameData";
// Where an unreadable "GameData" text is kept before the next save replaces it.
inline constexpr std::string_view GameDataUnreadable = "GameData.unreadable";

inline constexpr IntPref AdmobMemoryLimit{"AdmobMemoryLimit", 1024};
// The boot sequence reads it with 1, remote configuration with 0.
inline constexpr IntPref ShowMaxAdsAtBoot{"ShowMaxAds", 1};
inline constexpr IntPref ShowMaxAdsInRemoteConfig{"ShowMaxAds", 0};
inline constexpr StringPref Note_title{"Note_title", "Glazumo"};
inline constexpr StringPref Note_desc{"Note_desc", "Time to decorate your donuts"};
inline constexpr IntPref Notification_Time{"Notification_Time", 24};
inline constexpr StringPref Version_Number{"Version_Number", ""};
inline constexpr IntPref policy{"policy", 0};
inline constexpr IntPref Restart{"Restart", -1};
inline constexpr IntPref StoreTutorial{"StoreTutorial", 0};
inline constexpr IntPref CanShowTutorial{"CanShowTutorial", 1};
inline constexpr IntPref ShapePrice{"ShapePrice", 1};
// Written when the rate-us prompt is shown; nothing reads it.
inline constexpr std::string_view ShowReview = "ShowReview";
inline constexpr IntPref FirstMagnet{"FirstMagnet", 1};
inline constexpr IntPref Coin{"Coin", 100};
inline constexpr IntPref ScorePrice{"ScorePrice", 40};
inline constexpr IntPref SpeedPrice{"SpeedPrice", 40};
inline constexpr IntPref ShieldPrice{"ShieldPrice", 40};
inline constexpr IntPref Hand{"Hand", 5};
inline constexpr IntPref SelectedHand{"SelectedHand", 0};
inline constexpr StringPref Hands{"Hands", "000000"};
// The store reads it with 0, the shape-unlock panel with 6.
inline constexpr IntPref UnlockHandIndexInStore{"UnlockHandIndex", 0};
inline constexpr IntPref UnlockHandIndexInShapeUnlock{"UnlockHandIndex", 6};
inline constexpr IntPref UnlockingHand{"UnlockingHand", 1};
inline constexpr FloatPref Render{"Render", 1.0f};
inline constexpr IntPref InGameAd{"InGameAd", 0};

inline int Get(const IntPref& pref) { return eng::PlayerPrefs::GetInt(pref.key, pref.defaultValue); }
inline float Get(const FloatPref& pref) { return eng::PlayerPrefs::GetFloat(pref.key, pref.defaultValue); }
inline std::string Get(const StringPref& pref) { return eng::PlayerPrefs::GetString(pref.key, pref.defaultValue); }
inline void Set(const IntPref& pref, int value) { eng::PlayerPrefs::SetInt(pref.key, value); }
inline void Set(const FloatPref& pref, float value) { eng::PlayerPrefs::SetFloat(pref.key, value); }
inline void Set(const StringPref& pref, std::string_view value) { eng::PlayerPrefs::SetString(pref.key, value); }

}  // namespace PrefKeys
