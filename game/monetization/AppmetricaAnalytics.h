#pragma once
#include <cstdint>
#include <optional>
#include <vector>
#include <string>
#include <string_view>

#include "platform/analytics/AppMetrics.h"

// What an app-metrics custom event is about; its name is the event's name.
enum class AnalyticsType { Extras = 0, GameData = 1 };
const char* AnalyticsTypeName(AnalyticsType type);

// The app-metrics side of the game's analytics: custom events with a small JSON payload,
// and ad revenue from both ad SDKs. Main thread only (one shared text builder).
class AppmetricaAnalytics {
public:
    enum class AdFormat { Banner = 0, MREC = 1, Interstitial = 2, Rewarded = 3, AppOpen = 4, NativeAd = 5 };

    // What the mediation SDK tells about one paid impression.
    struct MaxAdInfo {
        std::string networkName;
        std::string adUnitIdentifier;
        std::string adFormat;   // the SDK's text ("INTER", "REWARDED", ...)
        std::string placement;
        double revenue = 0.0;   // in US dollars
        std::string revenuePrecision;
    };
    // What the second ad SDK tells about one paid impression.
    struct AdValue {
        std::int64_t valueMicros = 0;
        std::string currencyCode;
        std::string precision;
    };

    // Sends a custom event named after `type` with the payload of GetJsonFromParams; nothing
    // for no data.
    static void ReportCustomEvent(AnalyticsType type, const std::vector<std::string>& data);
    // Nests the elements: ["Level_5", "Start"] gives {"Level_5":"Start"}, three give
    // {"a":{"b":"c"}}, one gives "X" with its quotes. Every element is escaped as JSON text,
    // so quotes, backslashes, control characters and bytes that are not UTF-8 still give a
    // valid document; ordinary names come out exactly as written.
    static std::string GetJsonFromParams(const std::vector<std::string>& data);
    static bool IsNullOrEmpty(const std::vector<std::string>& data) { return data.empty(); }
    static plat::AppMetricsAdType GetAdType(AdFormat format);
    static bool isValidPlacementName(AdFormat format);

    static void ReportRevenue_Applovin(const MaxAdInfo* info, AdFormat format, std::string_view placementName);
    static void ReportRevenue_Admob(const AdValue* adValue, AdFormat format, std::string_view adUnit,
                                    std::string_view placementName);

    // The amount of a value in micros as the second SDK's revenue reports carry it: the
    // single-precision quotient widened to double (1500 gives 0.001500000013038516).
    static double MicrosToAmount(std::int64_t micros);

    // Appends `text` to `out` as the inside of a JSON string.
    static void AppendEscaped(std::string& out, std::string_view text);
};
