#pragma once
#include <string>

namespace plat::ads {

// The revenue format the game's reports name (its numbers are stored by analytics services,
// so they never change): Banner 0, MREC 1, Interstitial 2, Rewarded 3, AppOpen 4, NativeAd 5.
enum class AdFormat { Banner = 0, MREC = 1, Interstitial = 2, Rewarded = 3, AppOpen = 4, NativeAd = 5 };

// The app-metrics service's own ad types, used by value.
enum class MetricsAdType { Native = 0, Banner = 1, Rewarded = 2, Interstitial = 3, Mrec = 4, AppOpen = 5, Other = 6 };

// Maps a revenue format to the app-metrics ad type. App-open impressions are reported as
// "other": the service's app-open type came after the reports were set up, and the revenue
// dashboards keep counting them there. Values outside the enumeration are "other" too.
MetricsAdType GetAdType(AdFormat format);

// Which SDK paid for an impression.
enum class RevenueSource { Mediation, Second };

// One paid impression, as the ad managers hand it to the analytics side.
struct AdRevenue {
    RevenueSource source = RevenueSource::Mediation;
    std::string network;    // the ad network that served it ("AppLovin", "AdMob", ...)
    std::string unit;       // ad unit identifier
    std::string format;     // the SDK's own name of the format ("REWARDED", "Admob_Rewarded", ...)
    AdFormat revenueFormat = AdFormat::NativeAd;
    std::string placement;  // may be empty
    double revenue = 0;     // in `currency`
    std::string currency = "USD";
    std::string precision;  // how exact the SDK says the amount is ("exact", "estimated", ...)
    // False for a mediation impression served by AdMob while the profile's MaxAdmobImpression
    // is off: the event-analytics impression events are left out, the other reports still go.
    bool impressionEvents = true;
};

// Where paid impressions go. The analytics side implements it; until one is installed the
// ads layer drops them.
class AdRevenueSink {
public:
    virtual ~AdRevenueSink() = default;
    virtual void OnAdRevenue(const AdRevenue& revenue) = 0;
};

// The revenue of one impression paid in micros, as the second SDK reports it: the amount
// is divided in single precision and then widened, as the revenue dashboards have always
// received it (1500 micros -> 0.001500000013038516).
double MicrosToRevenue(long long micros);

}  // namespace plat::ads
