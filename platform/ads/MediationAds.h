#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace plat::ads {

// What the mediation SDK says about an ad with each event.
struct MediationAdInfo {
    std::string networkName;
    std::string adUnitId;
    std::string adFormat;  // the SDK's own name: "INTER", "REWARDED", "BANNER", "MREC", "APPOPEN"
    std::string placement;
    double revenue = 0;    // US dollars
    std::string revenuePrecision;
};

struct MediationError {
    int code = 0;
    std::string message;
};

enum class MediationFormat { Interstitial, Rewarded, Banner, Mrec, AppOpen };
enum class ScreenPosition { BottomCenter, Centered };

struct Rgba {
    float r = 0, g = 0, b = 0, a = 1;
};

// The events of one format. A format uses the ones it needs; unset ones are not called.
// Every event reaches the game on its main thread.
struct MediationListeners {
    std::function<void(const std::string& unit, const MediationAdInfo&)> loaded;
    std::function<void(const std::string& unit, const MediationError&)> loadFailed;
    std::function<void(const std::string& unit, const MediationAdInfo&)> displayed;
    std::function<void(const std::string& unit, const MediationError&, const MediationAdInfo&)> displayFailed;
    std::function<void(const std::string& unit, const MediationAdInfo&)> clicked;
    std::function<void(const std::string& unit, const MediationAdInfo&)> hidden;
    std::function<void(const std::string& unit, const MediationAdInfo&)> revenuePaid;
    std::function<void(const std::string& unit, const MediationAdInfo&)> rewardReceived;
};

// The mediation ad SDK: the calls the ad manager makes, nothing more. A show call that
// fails returns its error message; an empty text means the call was taken.
class MediationAds {
public:
    virtual ~MediationAds() = default;

    virtual void SetSdkInitializedListener(std::function<void()> listener) = 0;
    virtual void SetListeners(MediationFormat format, MediationListeners listeners) = 0;
    virtual void SetUserId(std::string_view id) = 0;
    virtual void Initialize() = 0;

    // Interstitial, rewarded and app-open units.
    virtual void Load(MediationFormat format, std::string_view unit) = 0;
    virtual bool IsReady(MediationFormat format, std::string_view unit) const = 0;
    virtual std::string Show(MediationFormat format, std::string_view unit) = 0;

    // Banners load and refresh by themselves once created.
    virtual void CreateBanner(std::string_view unit, ScreenPosition position) = 0;
    virtual void SetBannerBackgroundColor(std::string_view unit, Rgba colour) = 0;
    virtual std::string ShowBanner(std::string_view unit) = 0;
    virtual void HideBanner(std::string_view unit) = 0;

    virtual void CreateMrec(std::string_view unit, ScreenPosition position) = 0;
    virtual void StartMrecAutoRefresh(std::string_view unit) = 0;
    virtual void ShowMrec(std::string_view unit) = 0;
    virtual void HideMrec(std::string_view unit) = 0;
};

}  // namespace plat::ads
