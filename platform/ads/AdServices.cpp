/*
 * Holds the process's two ad SDKs and two report sinks in four slots, each a pointer paired with a
 * quiet object. A getter chooses between the two afresh on every call, so a reference kept from
 * before a setter call still points to the old choice. The slots do not own what is installed. The
 * last two functions stand apart and convert revenue data: a format to another service's ad type,
 * and micros to currency units.
 */
#include "platform/ads/AdServices.h"

#include <cstdio>

#include "platform/ads/AdEventSink.h"
#include "platform/ads/AdRevenue.h"
#include "platform/ads/MediationAds.h"
#include "platform/ads/SecondAds.h"

namespace plat::ads {
namespace {

// The flag belongs to the caller, so each quiet SDK prints its own line once, however often it is
// called.
void NoteOnce(bool& said, const char* line) {
    if (said) return;
    said = true;
    std::fprintf(stderr, "%s\n", line);
}

// No mediation SDK in this build: it never reports itself initialised, so nothing loads.
class NoMediation final : public MediationAds {
public:
    void SetSdkInitializedListener(std::function<void()>) override {}
    void SetListeners(MediationFormat, MediationListeners) override {}
    void SetUserId(std::string_view) override {}
    void Initialize() override {
        NoteOnce(said_, "ads: no mediation ad SDK is installed; its ads stay unavailable (glazumo-sim --ads sets up "
                        "the stand-in networks)");
    }
    void Load(MediationFormat, std::string_view) override {}
    bool IsReady(MediationFormat, std::string_view) const override { return false; }
    // An empty text would mean the call was taken, so the refusal has to carry a message.
    std::string Show(MediationFormat, std::string_view) override { return "no mediation ad SDK is installed"; }
    void CreateBanner(std::string_view, ScreenPosition) override {}
    void SetBannerBackgroundColor(std::string_view, Rgba) override {}
    std::string ShowBanner(std::string_view) override { return "no mediation ad SDK is installed"; }
    void HideBanner(std::string_view) override {}
    void CreateMrec(std::string_view, ScreenPosition) override {}
    void StartMrecAutoRefresh(std::string_view) override {}
    void ShowMrec(std::string_view) override {}
    void HideMrec(std::string_view) override {}

private:
    bool said_ = false;
};

// No second SDK: loads never complete and no banner view is made.
class NoSecond final : public SecondAds {
public:
    // The completion callback is dropped uncalled: the caller gets neither an ad nor an error, so
    // nothing that waits for the load moves on.
    void LoadRewarded(std::string_view, const AdRequest&, LoadDone) override { Note(); }
    void LoadInterstitial(std::string_view, const AdRequest&, LoadDone) override { Note(); }
    // Callers must be ready for a null view here.
    std::shared_ptr<BannerView> CreateBanner(std::string_view, AdSize, BannerPlace) override { return nullptr; }
    // Keeps the asked width and gives a fixed height: 360 yields {360, 50}.
    AdSize PortraitAnchoredAdaptiveSize(int width) const override { return {width, 50}; }

private:
    void Note() { NoteOnce(said_, "ads: no second ad SDK is installed; its ads stay unavailable"); }
    bool said_ = false;
};

class DropRevenue final : public AdRevenueSink {
public:
    void OnAdRevenue(const AdRevenue&) override {}
};

class DropEvents final : public AdEventSink {
public:
    void OnAdEvent(AdAction, AdKind, std::string_view, std::string_view) override {}
    void OnShowError(std::string_view, std::string_view) override {}
    void OnAdNote(std::string_view, std::string_view, std::string_view) override {}
};

template <class Interface, class Quiet>
struct Slot {
    Interface* current = nullptr;
    Interface& Get() {
        // Built on the first Get even when something is installed, then shared by later calls.
        static Quiet quiet;
        return current ? *current : quiet;
    }
};

Slot<MediationAds, NoMediation>& MediationSlot() {
    static Slot<MediationAds, NoMediation> s;
    return s;
}
Slot<SecondAds, NoSecond>& SecondSlot() {
    static Slot<SecondAds, NoSecond> s;
    return s;
}
Slot<AdRevenueSink, DropRevenue>& RevenueSlot() {
    static Slot<AdRevenueSink, DropRevenue> s;
    return s;
}
Slot<AdEventSink, DropEvents>& EventsSlot() {
    static Slot<AdEventSink, DropEvents> s;
    return s;
}

}  // namespace

MediationAds& AdServices::Mediation() { return MediationSlot().Get(); }
void AdServices::SetMediation(MediationAds* sdk) { MediationSlot().current = sdk; }
SecondAds& AdServices::Second() { return SecondSlot().Get(); }
void AdServices::SetSecond(SecondAds* sdk) { SecondSlot().current = sdk; }
AdRevenueSink& AdServices::Revenue() { return RevenueSlot().Get(); }
void AdServices::SetRevenue(AdRevenueSink* sink) { RevenueSlot().current = sink; }
AdEventSink& AdServices::Events() { return EventsSlot().Get(); }
void AdServices::SetEvents(AdEventSink* sink) { EventsSlot().current = sink; }

// The two enums number the formats differently, so a plain cast would misreport: Interstitial is 2
// here and 3 there, Rewarded 3 here and 2 there.
MetricsAdType GetAdType(AdFormat format) {
    switch (format) {
        case AdFormat::Banner: return MetricsAdType::Banner;
        case AdFormat::MREC: return MetricsAdType::Mrec;
        case AdFormat::Interstitial: return MetricsAdType::Interstitial;
        case AdFormat::Rewarded: return MetricsAdType::Rewarded;
        case AdFormat::AppOpen: return MetricsAdType::Other;
        case AdFormat::NativeAd: return MetricsAdType::Native;
    }
    return MetricsAdType::Other;
}

double MicrosToRevenue(long long micros) {
    // The cast to float comes before the division, so large amounts lose single micros: 16777217
    // becomes 16777216, and both give the same revenue. Dividing in double would change the
    // reported digits.
    return static_cast<double>(static_cast<float>(micros) / 1000000.0f);
}

}  // namespace plat::ads
