#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace plat::ads {

// A paid impression of the second SDK: micros of `currencyCode`.
struct AdValue {
    long long valueMicros = 0;
    std::string currencyCode = "USD";
};

struct AdRequest {
    std::map<std::string, std::string> extras;  // text pairs, e.g. "collapsible" = "bottom"
};

struct LoadError {
    int code = 0;
    std::string message;
};

// Events of a loaded full-screen ad, reaching the game on its main thread.
struct FullScreenListeners {
    std::function<void(const AdValue&)> paid;
    std::function<void()> clicked;
    std::function<void()> opened;
    std::function<void()> closed;
    std::function<void(const LoadError&)> failed;
};

// A loaded rewarded ad or interstitial.
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;
    virtual bool CanShowAd() const = 0;
    // `onReward` runs when the viewer has earned the reward (rewarded ads only; may be empty).
    virtual void Show(std::function<void()> onReward) = 0;
    virtual void Destroy() = 0;
    // The name of the ad source that served this ad.
    virtual std::string AdSourceName() const = 0;
    virtual void SetListeners(FullScreenListeners listeners) = 0;
};

struct AdSize {
    int width = 0, height = 0;
};
enum class BannerPlace { Bottom, Top };

struct BannerListeners {
    std::function<void()> loaded;
    std::function<void(const std::string& message)> loadFailed;
    std::function<void()> opened;  // the player clicked through to full-screen content
    std::function<void()> closed;  // and came back
};

class BannerView {
public:
    virtual ~BannerView() = default;
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
    virtual bool IsCollapsible() const = 0;
    virtual void SetListeners(BannerListeners listeners) = 0;
};

// The second ad SDK. A load completes later with an ad or an error (never both).
class SecondAds {
public:
    virtual ~SecondAds() = default;
    using LoadDone = std::function<void(std::shared_ptr<FullScreenAd> ad, const LoadError* error)>;
    virtual void LoadRewarded(std::string_view unit, const AdRequest& request, LoadDone done) = 0;
    virtual void LoadInterstitial(std::string_view unit, const AdRequest& request, LoadDone done) = 0;
    virtual std::shared_ptr<BannerView> CreateBanner(std::string_view unit, AdSize size, BannerPlace place) = 0;
    // The anchored adaptive banner size for a portrait screen `width` points wide.
    virtual AdSize PortraitAnchoredAdaptiveSize(int width) const = 0;
};

}  // namespace plat::ads
