// The banner and the medium rectangle of the mediation SDK, and the smallest SDK for tests.
#include "game/monetization/AdmobAdsManager.h"
#include "game/monetization/MaxAdsManager.h"
#include "game/state/GameConstants.h"
#include "platform/ads/AdEventSink.h"
#include "platform/ads/AdServices.h"

using plat::ads::AdServices;

// The Admob banner is hidden first, when its manager exists, and then this SDK's banner is asked
// for. An empty string from the SDK means success; any other text goes to ReportShowError.
void MaxAdsManager::ShowBanner() {
    if (AdmobAdsManager* second = AdmobAdsManager::Instance()) second->HideAdmobBanner();
    const std::string error = AdServices::Mediation().ShowBanner(bannerAdUnitId);
    if (!error.empty()) ReportShowError("Banner", error);
}

void MaxAdsManager::HideBanner() { AdServices::Mediation().HideBanner(bannerAdUnitId); }

void MaxAdsManager::ShowMrec() {
    // A repeated call while the rectangle is showing makes no second SDK request and sends no
    // second ad note.
    if (isMRecShowing) return;
    AdServices::Mediation().ShowMrec(MRecAdUnitId);
    isMRecShowing = true;
    AdServices::Events().OnAdNote("Max_ads", "Mrec_Ad_Id", MRecAdUnitId);
}

void MaxAdsManager::HideMrec() {
    if (!isMRecShowing) return;
    AdServices::Mediation().HideMrec(MRecAdUnitId);
    isMRecShowing = false;
}

// Flips the view without going through ShowMrec, so a show from here sends no ad note. The flag
// flips with it, which keeps the guards in ShowMrec and HideMrec right.
void MaxAdsManager::ToggleMRecVisibility() {
    if (isMRecShowing) AdServices::Mediation().HideMrec(MRecAdUnitId);
    else AdServices::Mediation().ShowMrec(MRecAdUnitId);
    isMRecShowing = !isMRecShowing;
}

void MaxAdsManager::OnMrecLoaded() { isMRecReady = true; }

void MaxAdsManager::OnMrecLoadFailed(const std::string& unit) {
    AdServices::Events().OnAdEvent(plat::ads::AdAction::FailedShow, plat::ads::AdKind::OfferWall, "MaxAd", unit);
    isMRecReady = false;
}

namespace {

// A mediation SDK that only passes rewarded shows on; the test plays the SDK's events.
class RewardedOnly final : public plat::ads::MediationAds {
public:
    // SetRewardedBackend fills this before it installs the SDK, so Show calls it without a check.
    MaxAdsManager::RewardedBackend backend;
    void SetSdkInitializedListener(std::function<void()>) override {}
    void SetListeners(plat::ads::MediationFormat, plat::ads::MediationListeners) override {}
    void SetUserId(std::string_view) override {}
    void Initialize() override {}
    void Load(plat::ads::MediationFormat, std::string_view) override {}
    // Readiness comes from the shared game flag, so a test sets that flag to make a rewarded ad
    // available.
    bool IsReady(plat::ads::MediationFormat f, std::string_view) const override {
        return f == plat::ads::MediationFormat::Rewarded && GameConstants::isMaxRewardedAdReady;
    }
    std::string Show(plat::ads::MediationFormat f, std::string_view unit) override {
        // The returned text is the error, as ShowBanner reads it; an empty string reports success.
        if (f != plat::ads::MediationFormat::Rewarded) return "only rewarded ads here";
        backend(unit);
        return {};
    }
    void CreateBanner(std::string_view, plat::ads::ScreenPosition) override {}
    void SetBannerBackgroundColor(std::string_view, plat::ads::Rgba) override {}
    std::string ShowBanner(std::string_view) override { return {}; }
    void HideBanner(std::string_view) override {}
    void CreateMrec(std::string_view, plat::ads::ScreenPosition) override {}
    void StartMrecAutoRefresh(std::string_view) override {}
    void ShowMrec(std::string_view) override {}
    void HideMrec(std::string_view) override {}
};

}  // namespace

void MaxAdsManager::SetRewardedBackend(RewardedBackend backend) {
    // One static instance outlives the calls, because AdServices is handed a pointer to it.
    // Setting another backend replaces the old one in place.
    static RewardedOnly sdk;
    if (!backend) {
        // An empty backend uninstalls this SDK only if it is the current one, so another installed
        // SDK stays.
        if (&AdServices::Mediation() == &sdk) AdServices::SetMediation(nullptr);
        return;
    }
    sdk.backend = std::move(backend);
    AdServices::SetMediation(&sdk);
}
