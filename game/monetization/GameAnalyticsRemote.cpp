/*
 * Turns the analytics service's remote texts into the profile's ad thresholds. LoadGARemote walks
 * one table that ties each key to its default text, staging field and profile field, and
 * ParseDecimalInt decides whether a text is used at all.
 */
#include "game/monetization/GameAnalyticsRemote.h"

#include <cctype>
#include <charconv>
#include <string>

#include "game/state/GameConstants.h"
#include "platform/analytics/AnalyticsServices.h"
#include "platform/analytics/GameAnalytics.h"

std::optional<int> ParseDecimalInt(std::string_view text) {
    const auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    // from_chars takes a minus but no plus, so one plus is dropped here. "+5" gives 5; "+-5" keeps
    // its plus and is therefore refused.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed: "12a" stops early, and "99999999999" is out of range for
    // int.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

namespace {

// Member pointers let one loop fill differently named fields, such as showMetaAfterLevel and
// metaAfterLevel.
struct Threshold {
    const char* key;
    const char* defaultText;
    int GARemoteStaging::*staging;
    int GameConstants::*profile;
};

// In the order the service is asked.
constexpr Threshold kThresholds[] = {
    {"ShowAdAfter", "1", &GARemoteStaging::adAfterLevel, &GameConstants::adAfterLevel},
    {"ShowMetaAfter", "2", &GARemoteStaging::showMetaAfterLevel, &GameConstants::metaAfterLevel},
    {"ShowMetaAdAfter", "3", &GARemoteStaging::metaAdAfterLevel, &GameConstants::metaAdAfterLevel},
    {"MidAdAfterLevel", "4", &GARemoteStaging::midAdAfterLevel, &GameConstants::midAdAfterLevel},
    {"MrecAdAfterLevel", "3", &GARemoteStaging::mrecAdAfterLevel, &GameConstants::mrecAfterLevel},
};

}  // namespace

void LoadGARemote(GARemoteStaging& staging) {
    plat::GameAnalytics& ga = plat::AnalyticsServices::Game();
    GameConstants& profile = GameConstants::Instance();
    if (!ga.IsRemoteConfigsReady()) {
        // Only the profile is set here; staging keeps what it had.
        profile.adAfterLevel = 1;
        profile.metaAfterLevel = 2;
        profile.metaAdAfterLevel = 3;
        profile.mrecAfterLevel = 3;
        profile.midAdAfterLevel = 4;
        return;
    }
    for (const Threshold& t : kThresholds) {
        const std::optional<int> parsed = ParseDecimalInt(ga.GetRemoteConfigsValueAsString(t.key, t.defaultText));
        // A bad text leaves both fields alone, and the remaining keys are still read.
        if (!parsed) continue;
        staging.*t.staging = *parsed;
        profile.*t.profile = staging.*t.staging;
    }
}
