/*
 * Pulls settings from the remote service and spreads them over this object, the game profile and
 * the preference store. Awake settles which copy lives and loads the saved preferences. A fetch
 * then runs through FetchDataAsync, FetchComplete and SetRecievedData, and ends in DecideAds. Both
 * callbacks hold a Ref and look the object up again, so an answer that arrives after its
 * destruction is dropped.
 */
#include "game/monetization/FirebaseRemote.h"

#include <cstdint>
#include <ctime>

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "game/state/GameConstants.h"
#include "game/state/PrefKeys.h"
#include "platform/remote/RemoteConfig.h"

#ifndef GLZ_APP_VERSION
// Used only when the build defines no version; DecideAds compares this text with the remote
// "Version_Number".
#define GLZ_APP_VERSION "0.1.0"
#endif

namespace {

plat::RemoteConfig& Service() { return plat::RemoteServices::Remote(); }

// 64-bit values are kept in 32-bit fields: the low 32 bits, as a narrowing copy keeps them.
int Low32(std::int64_t v) { return static_cast<int>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(v))); }
int IntOf(const char* key) { return Low32(Service().GetValue(key).LongValue()); }
bool BoolOf(const char* key) { return Service().GetValue(key).BooleanValue(); }
std::string TextOf(const char* key) { return Service().GetValue(key).StringValue(); }

std::string FetchTimeText(std::int64_t ms) {
    // Whole seconds are enough here: 1500 ms gives "1970-01-01 00:00:01 UTC", 23 characters, which
    // fits the buffer. If gmtime cannot convert the time, "unknown" stays.
    const std::time_t secs = static_cast<std::time_t>(ms / 1000);
    char text[32] = "unknown";
    if (const std::tm* utc = std::gmtime(&secs)) std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", utc);
    return text;
}

}  // namespace

const char* FirebaseRemote::AppVersion() { return GLZ_APP_VERSION; }

void FirebaseRemote::Awake() {
    FirebaseRemote* live = Instance.Get();
    if (!live || live == this) {
        Instance = this;
        gameObject().DontDestroyOnLoad();
    } else {
        GetWorld().Destroy(gameObject());
    }
    ReadPreferenceDefaults();
}

// A later copy is destroyed while the first one lives on, so only the registered object may clear
// the reference.
void FirebaseRemote::OnDestroy() {
    if (Instance.Get() == this) Instance = nullptr;
}

// Loads what SetRecievedData and DecideAds saved earlier, so these fields have values before any
// fetch succeeds.
void FirebaseRemote::ReadPreferenceDefaults() {
    memorySize = PrefKeys::Get(PrefKeys::AdmobMemoryLimit);
    Notification_Title = PrefKeys::Get(PrefKeys::Note_title);
    Notification_Description = PrefKeys::Get(PrefKeys::Note_desc);
    versionNumber = PrefKeys::Get(PrefKeys::Version_Number);
    NotificationTime = PrefKeys::Get(PrefKeys::Notification_Time);
    ShowMaxAds = PrefKeys::Get(PrefKeys::ShowMaxAdsInRemoteConfig);
}

void FirebaseRemote::FetchDataAsync() {
    // The answer may come after this object is gone (a scene load destroyed a copy): it is
    // asked for again through the reference, never through a pointer kept here.
    eng::Ref<FirebaseRemote> self(this);
    Service().Fetch(0.0, [self] {
        if (FirebaseRemote* remote = self.Get()) remote->FetchComplete();
    });
}

void FirebaseRemote::FetchComplete() {
    if (Service().LastFetchStatus() != plat::FetchStatus::Success) return;  // the last good values stay
    eng::Ref<FirebaseRemote> self(this);
    // The activation's bool is ignored: the values are read and stored again whatever it says.
    Service().Activate([self](bool) {
        FirebaseRemote* remote = self.Get();
        if (!remote) return;
        eng::Log::Info("Remote data loaded and ready (last fetch time " + FetchTimeText(Service().LastFetchTimeMs()) +
                       ").");
        remote->SetRecievedData();
    });
}

void FirebaseRemote::SetRecievedData() {
    GameConstants& profile = GameConstants::Instance();
    memorySize = IntOf("AdmobMemoryLimit");
    // Only exactly 1 switches this on; 0, 2 or -1 leave it off. "InGame_Ads" follows the same
    // rule.
    profile.checkInternet = IntOf("Internet_Must") == 1;
    Notification_Title = TextOf("Notification_Title");
    Notification_Description = TextOf("Notification_Description");
    canShowMax = BoolOf("Show_Max_Ads");
    NotificationTime = IntOf("Notification_Time");
    canShowAdsWithVersion = BoolOf("Show_Ads_With_Version");
    profile.MaxAdmobImpression = BoolOf("MaxAdmob_Impression");
    versionNumber = TextOf("Version_Number");
    profile.moveCamera = IntOf("Move_Camera");
    profile.showGameAds = IntOf("InGame_Ads") == 1;
    profile.showRateUsAt = IntOf("RateUsAt");
    profile.CollapsibleAdGap = IntOf("CollapsibleAdGap");
    profile.remoteLaucnhCount = IntOf("AppOpen_LaunchCount");

    PrefKeys::Set(PrefKeys::AdmobMemoryLimit, memorySize);
    PrefKeys::Set(PrefKeys::Note_title, Notification_Title);
    PrefKeys::Set(PrefKeys::Note_desc, Notification_Description);
    PrefKeys::Set(PrefKeys::Version_Number, versionNumber);
    PrefKeys::Set(PrefKeys::Notification_Time, NotificationTime);
    // Must come last, since it needs the version and both switches read above.
    DecideAds();
}

// With app version "0.1.0", a remote "0.1.0" lets canShowAdsWithVersion decide, while "0.2.0"
// leaves it to canShowMax.
void FirebaseRemote::DecideAds() {
    if (versionNumber == AppVersion()) {
        // This version is steered on its own: its switch decides, whatever the general one says.
        ShowMaxAds = canShowAdsWithVersion ? 1 : 0;
        PrefKeys::Set(PrefKeys::ShowMaxAdsInRemoteConfig, ShowMaxAds);
    } else {
        PrefKeys::Set(PrefKeys::ShowMaxAdsInRemoteConfig, canShowMax ? 1 : 0);
    }
}
