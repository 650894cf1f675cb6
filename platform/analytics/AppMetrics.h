#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace plat {

// The app-metrics service's ad types, by their numbers.
enum class AppMetricsAdType { Native = 0, Banner = 1, Rewarded = 2, Interstitial = 3, Mrec = 4, AppOpen = 5, Other = 6 };

const char* AppMetricsAdTypeName(AppMetricsAdType type);

// One ad-revenue report. Members left empty are not sent.
struct AdRevenueRecord {
    double amount = 0.0;
    std::string currency;
    std::optional<AppMetricsAdType> adType;
    std::optional<std::string> adNetwork;
    std::optional<std::string> adUnitId;
    std::optional<std::string> adPlacementName;
};

// The app-metrics service: custom events whose payload is a JSON document, and ad revenue.
class AppMetrics {
public:
    virtual ~AppMetrics() = default;

    virtual void ReportEvent(std::string_view name, std::string_view json) = 0;
    virtual void ReportAdRevenue(const AdRevenueRecord& record) = 0;
};

}  // namespace plat
