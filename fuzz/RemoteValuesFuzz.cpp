// The remote values a server (or a local file) hands the game: the document reader, the file
// source, and everything the game does with the values it gets, through FirebaseRemote and
// the game-analytics thresholds.
#include <map>
#include <nlohmann/json.hpp>

#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/World.h"
#include "fuzz/FuzzSupport.h"
#include "game/monetization/FirebaseRemote.h"
#include "game/monetization/GameAnalyticsRemote.h"
#include "game/state/GameConstants.h"
#include "platform/analytics/AnalyticsServices.h"
#include "platform/analytics/GameAnalytics.h"
#include "platform/remote/RemoteConfig.h"
#include "platform/sim/remote/RemoteSource.h"
#include "platform/sim/remote/RemoteValuesDocument.h"

namespace {

using Section = std::map<std::string, std::string, std::less<>>;

// Services that serve one read document as already fetched and activated values.
class Served final : public plat::RemoteConfig {
public:
    Section values;
    // The callback is dropped without being called. Nothing has to arrive, since the status below
    // reads Success from the start and the values are set directly.
    void Fetch(double, std::function<void()>) override {}
    plat::FetchStatus LastFetchStatus() const override { return plat::FetchStatus::Success; }
    std::int64_t LastFetchTimeMs() const override { return 0; }
    void Activate(std::function<void(bool)>) override {}
    // The lookup takes the string_view as it is, which the map's transparent `std::less<>` allows.
    // A missing key gives a default RemoteValue.
    plat::RemoteValue GetValue(std::string_view key) const override {
        const auto it = values.find(key);
        return it == values.end() ? plat::RemoteValue() : plat::RemoteValue(it->second);
    }
};

// Answers as ready from the start and drops each event, so only the remote values play a part.
class ServedGame final : public plat::GameAnalytics {
public:
    Section values;
    void Initialize() override {}
    void SubscribeMaxImpressions() override {}
    void NewDesignEvent(std::string_view) override {}
    void NewDesignEvent(std::string_view, float) override {}
    void NewProgressionEvent(plat::GAProgressionStatus, std::string_view) override {}
    void NewProgressionEvent(plat::GAProgressionStatus, std::string_view, std::string_view) override {}
    void NewAdEvent(plat::GAAdAction, plat::GAAdType, std::string_view, std::string_view) override {}
    bool IsRemoteConfigsReady() const override { return true; }
    // The fallback is for a missing key only: a key stored with empty text gives back the empty
    // text.
    std::string GetRemoteConfigsValueAsString(std::string_view key, std::string_view fallback) const override {
        const auto it = values.find(key);
        return it == values.end() ? std::string(fallback) : it->second;
    }
};

// The services are declared before the world, so they are built first and destroyed after it. The
// process-wide pointers set in the constructor point at these members, so a Rig has to stay where
// it was built.
struct Rig {
    eng::MemoryPreferenceStore store;
    Served remote;
    ServedGame game;
    eng::World world;
    FirebaseRemote* firebase = nullptr;
    // The store and services are registered before FirebaseRemote is added, so they are in place
    // from the component's first moment.
    Rig() {
        eng::PlayerPrefs::SetStore(&store);
        plat::RemoteServices::SetRemote(&remote);
        plat::AnalyticsServices::SetGame(&game);
        firebase = world.CreateObject("Remote").AddComponent<FirebaseRemote>();
    }
};

// Built once, at the first accepted document, and kept for the whole process. The store and the
// world therefore carry over from one input to the next, and the checks must compare with values
// set for the current input.
Rig& TheRig() {
    static Rig rig;
    return rig;
}

// The two section names must be the ones ReadRemoteValues looks for, or the values would not
// survive the round trip.
nlohmann::json AsDocument(const plat::RemoteValuesDocument& v) {
    return {{"remote_config", v.remote}, {"game_analytics", v.gameAnalytics}};
}

// The values are put in place first, then SetRecievedData applies them to the game, and the checks
// read the results from GameConstants and the store.
void CheckFirebase(Rig& rig, const Section& values) {
    rig.remote.values = values;
    rig.firebase->SetRecievedData();
    const auto value = [&](const char* key) { return rig.remote.GetValue(key); };
    // The long value is cut to its low 32 bits before it is compared. For example 4294967297,
    // which is 2^32 + 1, becomes 1 and counts as on.
    const int internet = static_cast<int>(static_cast<std::uint32_t>(value("Internet_Must").LongValue()));
    glz::fuzz::Check(GameConstants::Instance().checkInternet == (internet == 1), "Internet_Must is on only for 1");
    // The default of -1 lies outside the two accepted values, so a key that was never stored fails
    // the check.
    const int ads = rig.store.GetInt("ShowMaxAds", -1);
    glz::fuzz::Check(ads == 0 || ads == 1, "the ads decision stores 0 or 1");
    glz::fuzz::Check(rig.store.GetString("Version_Number", "") == FirebaseRemote::versionNumber,
                     "the version named is stored as received");
}

void CheckThresholds(Rig& rig, const Section& values) {
    rig.game.values = values;
    GameConstants& p = GameConstants::Instance();
    // A marker set before the load, so that a threshold left alone can be told from one that was
    // taken. "7" must give 7, while "abc" must leave 12345 in place.
    p.adAfterLevel = 12345;
    GARemoteStaging staging;
    LoadGARemote(staging);
    const auto it = values.find("ShowAdAfter");
    // A missing key counts as the text "1", so the threshold is then expected to become 1 rather
    // than keep the marker.
    const std::optional<int> parsed = ParseDecimalInt(it == values.end() ? "1" : it->second);
    glz::fuzz::Check(p.adAfterLevel == (parsed ? *parsed : 12345), "a threshold is taken only when it parses");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    glz::fuzz::QuietLog();
    const std::string_view text = glz::fuzz::Text(data, size);
    const plat::RemoteValuesRead read = plat::ReadRemoteValues(text);
    glz::fuzz::Check(read.ok == read.error.empty(), "a refusal says why, and only a refusal");

    const auto file = glz::fuzz::ScratchFolder() / "remote.json";
    glz::fuzz::WriteFile(file, text);
    const plat::RemoteValuesRead fromFile = plat::MakeFileRemoteSource(file)->Get();
    glz::fuzz::Check(fromFile.ok == read.ok, "the file source reads what the reader reads");
    // A refused document ends here, so the game code below is only given values from an accepted
    // one.
    if (!read.ok) return 0;

    // What was read, written out again, reads back the same.
    const plat::RemoteValuesRead again = plat::ReadRemoteValues(AsDocument(read.values).dump());
    glz::fuzz::Check(again.ok && again.values.remote == read.values.remote &&
                         again.values.gameAnalytics == read.values.gameAnalytics,
                     "the values read back the same once written out");

    Rig& rig = TheRig();
    CheckFirebase(rig, read.values.remote);
    CheckThresholds(rig, read.values.gameAnalytics);
    return 0;
}
