#pragma once
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

// Copies the remote-configuration service's values into the profile, the preference store
// and its own fields, and decides from them whether the ad SDKs may start at the next boot.
// Its own singleton: the first one made stays across scene loads, a later copy destroys its
// object; either way it then reads its preference defaults.
class FirebaseRemote : public eng::Cloneable<FirebaseRemote, eng::Behaviour> {
public:
    static constexpr const char* kTypeName = "FirebaseRemote";

    static inline eng::Ref<FirebaseRemote> Instance;

    int memorySize = 1024;
    std::string Notification_Title;
    std::string Notification_Description;
    static inline std::string versionNumber;
    int NotificationTime = 12;
    int ShowMaxAds = 0;
    bool canShowMax = true;
    bool canShowAdsWithVersion = true;

    void Awake() override;
    void OnDestroy() override;

    // Fetches from the server (no cached values), then FetchComplete on the main thread.
    void FetchDataAsync();
    void FetchFirebaseData() { FetchDataAsync(); }
    // Applies the fetched values when the fetch succeeded: activates them, then
    // SetRecievedData once the activation has completed.
    void FetchComplete();
    // Reads every key in its order and applies it, writes the preference store, then makes
    // the ads decision.
    void SetRecievedData();

    // The app's own version text (a build setting), which "Version_Number" is compared with.
    static const char* AppVersion();

private:
    void ReadPreferenceDefaults();
    void DecideAds();
};
