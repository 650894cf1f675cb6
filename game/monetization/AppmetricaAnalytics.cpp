/*
 * Builds the JSON payloads of custom events and the ad revenue records, and hands both to the
 * app-metrics service. A custom event's strings are nested and escaped in one shared builder, then
 * copied out, which is why calls must not overlap between threads. Both revenue reports fill the
 * same kind of record and share the mapping of ad formats and the placement rule; they differ in
 * where the amount, network and unit come from.
 */
#include "game/monetization/AppmetricaAnalytics.h"

#include <cctype>

#include "platform/analytics/AnalyticsServices.h"

namespace {

// One builder for every payload, reused so sending an event allocates only when a payload
// outgrows the longest so far.
std::string& StringBuilder() {
    static std::string builder;
    return builder;
}

// Length of the well-formed UTF-8 character at the start of `s`, or 0 when it is not one
// (a stray continuation byte, a cut or overlong sequence, a surrogate, past U+10FFFF).
std::size_t Utf8Length(std::string_view s) {
    // Reads the first byte at once, so `s` must not be empty. `lo` and `hi` bound the second byte,
    // whose range depends on the first.
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char c = b(0);
    std::size_t n = 0;
    unsigned char lo = 0x80, hi = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) n = 2;
    else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        // After E0 a second byte below A0 would be an overlong form; after ED one above 9F would
        // be a surrogate. F0 and F4 below are narrowed likewise, against overlong forms and values
        // past U+10FFFF.
        if (c == 0xE0) lo = 0xA0;
        if (c == 0xED) hi = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        if (c == 0xF0) lo = 0x90;
        if (c == 0xF4) hi = 0x8F;
    } else return 0;
    // The length test comes first so that a sequence cut off by the end of the text is never read
    // past its end.
    if (s.size() < n || b(1) < lo || b(1) > hi) return 0;
    for (std::size_t i = 2; i < n; ++i)
        if (b(i) < 0x80 || b(i) > 0xBF) return 0;
    return n;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    // The cast to unsigned char is needed because tolower is undefined for negative values other
    // than EOF, which bytes above 7F can be where char is signed.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Gives a placement only for interstitial and rewarded ads with a non-empty name, in lower case:
// "Level_End" becomes "level_end". Otherwise the record's placement stays unset.
std::optional<std::string> PlacementFor(AppmetricaAnalytics::AdFormat format, std::string_view placementName) {
    if (placementName.empty() || !AppmetricaAnalytics::isValidPlacementName(format)) return std::nullopt;
    return Lower(placementName);
}

}  // namespace

const char* AnalyticsTypeName(AnalyticsType type) { return type == AnalyticsType::Extras ? "Extras" : "GameData"; }

void AppmetricaAnalytics::AppendEscaped(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else if (c == '\t') out += "\\t";
        else if (c == '\b') out += "\\b";
        else if (c == '\f') out += "\\f";
        else if (c < 0x20) {
            out += "\\u00";
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        } else if (c < 0x80) out += static_cast<char>(c);
        else if (const std::size_t n = Utf8Length(text.substr(i))) {
            // A whole valid character is copied and skipped at once. An invalid byte advances by
            // one instead, so a cut sequence such as E2 82 at the end gives two replacement
            // characters.
            out.append(text.substr(i, n));
            i += n;
            continue;
        } else out += "\\ufffd";  // a byte that is not UTF-8 stands as the replacement character
        ++i;
    }
}

std::string AppmetricaAnalytics::GetJsonFromParams(const std::vector<std::string>& data) {
    std::string& sb = StringBuilder();
    sb.clear();
    // Every element but the last opens an object as its key. For a, b, c this writes {"a":{"b":
    // and the block below adds "c" and two closing braces. Writing i + 1 < size() avoids the
    // wrap-around of size() - 1 on empty data, which yields an empty string.
    for (std::size_t i = 0; i + 1 < data.size(); ++i) {
        sb += "{\"";
        AppendEscaped(sb, data[i]);
        sb += "\":";
    }
    if (!data.empty()) {
        sb += '"';
        AppendEscaped(sb, data.back());
        sb += '"';
        sb.append(data.size() - 1, '}');
    }
    return sb;
}

void AppmetricaAnalytics::ReportCustomEvent(AnalyticsType type, const std::vector<std::string>& data) {
    if (IsNullOrEmpty(data)) return;
    plat::AnalyticsServices::Metrics().ReportEvent(AnalyticsTypeName(type), GetJsonFromParams(data));
}

plat::AppMetricsAdType AppmetricaAnalytics::GetAdType(AdFormat format) {
    using T = plat::AppMetricsAdType;
    switch (format) {
        case AdFormat::Banner: return T::Banner;
        case AdFormat::MREC: return T::Mrec;
        case AdFormat::Interstitial: return T::Interstitial;
        case AdFormat::Rewarded: return T::Rewarded;
        case AdFormat::AppOpen: return T::Other;  // the service counts app-open ads as other
        case AdFormat::NativeAd: return T::Native;
    }
    // Reached only by a value outside the enum.
    return T::Other;
}

bool AppmetricaAnalytics::isValidPlacementName(AdFormat format) {
    return format == AdFormat::Interstitial || format == AdFormat::Rewarded;
}

double AppmetricaAnalytics::MicrosToAmount(std::int64_t micros) {
    // The division must stay in single precision to keep the reported numbers the same. Floats
    // hold whole numbers exactly only up to 16777216, so 16777217 micros count as 16777216.
    return static_cast<double>(static_cast<float>(micros) / 1000000.0f);
}

void AppmetricaAnalytics::ReportRevenue_Applovin(const MaxAdInfo* info, AdFormat format,
                                                 std::string_view placementName) {
    if (!info) return;
    plat::AdRevenueRecord record;
    record.amount = info->revenue;
    record.currency = "USD";
    record.adType = GetAdType(format);
    record.adNetwork = info->networkName;
    record.adUnitId = info->adUnitIdentifier;
    // The placement comes from the argument; the one inside `info` is not used.
    record.adPlacementName = PlacementFor(format, placementName);
    plat::AnalyticsServices::Metrics().ReportAdRevenue(record);
}

void AppmetricaAnalytics::ReportRevenue_Admob(const AdValue* adValue, AdFormat format, std::string_view adUnit,
                                              std::string_view placementName) {
    if (!adValue) return;
    plat::AdRevenueRecord record;
    record.amount = MicrosToAmount(adValue->valueMicros);
    record.currency = "USD";  // whatever the ad value names: the reports are kept in dollars
    record.adType = GetAdType(format);
    record.adNetwork = "Admob_Native";
    record.adUnitId = std::string(adUnit);
    record.adPlacementName = PlacementFor(format, placementName);
    plat::AnalyticsServices::Metrics().ReportAdRevenue(record);
}
