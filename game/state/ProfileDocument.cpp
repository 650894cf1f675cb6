#include "game/state/ProfileDocument.h"

#include <climits>
#include <cstdint>
#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

// The saved fields in declaration order; the one list that both writing and reading walk.
template <class Profile, class Visit>
void ForEachSavedField(Profile& p, Visit&& visit) {
    visit("ReviewShown", p.ReviewShown);
    visit("showRateUsAt", p.showRateUsAt);
    visit("MaxAdmobImpression", p.MaxAdmobImpression);
    visit("AdsRemoved", p.AdsRemoved);
    visit("Counter", p.Counter);
    visit("UnlockedItems", p.UnlockedItems);
    visit("Haptic", p.Haptic);
    visit("Sound", p.Sound);
    visit("Music", p.Music);
    visit("checkInternet", p.checkInternet);
    visit("currentLevel", p.currentLevel);
    visit("totalCash", p.totalCash);
    visit("adAfterLevel", p.adAfterLevel);
    visit("mrecAfterLevel", p.mrecAfterLevel);
    visit("midAdAfterLevel", p.midAdAfterLevel);
    visit("metaAfterLevel", p.metaAfterLevel);
    visit("metaAdAfterLevel", p.metaAdAfterLevel);
    visit("adAfterMeta", p.adAfterMeta);
    visit("showGameAds", p.showGameAds);
    visit("CollapsibleAdGap", p.CollapsibleAdGap);
    visit("appLaucnhCount", p.appLaucnhCount);
    visit("remoteLaucnhCount", p.remoteLaucnhCount);
}

// Each Take leaves `out` alone unless the JSON value has exactly the field's type.
bool Take(const Json& value, bool& out) {
    if (!value.is_boolean()) return false;
    out = value.get<bool>();
    return true;
}

bool Take(const Json& value, int& out) {
    if (value.is_number_unsigned()) {
        auto n = value.get<std::uint64_t>();
        if (n > static_cast<std::uint64_t>(INT_MAX)) return false;
        out = static_cast<int>(n);
        return true;
    }
    if (!value.is_number_integer()) return false;
    auto n = value.get<std::int64_t>();
    if (n < INT_MIN || n > INT_MAX) return false;
    out = static_cast<int>(n);
    return true;
}

bool Take(const Json& value, std::vector<int>& out) {
    if (!value.is_array()) return false;
    std::vector<int> items;
    items.reserve(value.size());
    for (const Json& element : value) {
        if (!Take(element, items.emplace_back())) return false;
    }
    out = std::move(items);
    return true;
}

}  // namespace

std::string ProfileDocument::Write(const GameConstants& profile) {
    Json document = Json::object();
    ForEachSavedField(profile, [&](const char* name, const auto& field) { document[name] = field; });
    return document.dump(4);
}

ProfileDocument::Result ProfileDocument::Read(std::string_view text) {
    Result result;
    Json document;
    try {
        document = Json::parse(text);
    } catch (const Json::parse_error& error) {
        result.outcome = Outcome::NotJson;
        result.problem = error.what();
        return result;
    }
    if (!document.is_object()) {
        result.outcome = Outcome::NotJson;
        result.problem = std::string("the document is a JSON ") + document.type_name() + ", not an object";
        return result;
    }
    ForEachSavedField(result.profile, [&](const char* name, auto& field) {
        auto member = document.find(name);
        if (member == document.end() || Take(*member, field)) return;
        result.outcome = Outcome::WrongTypes;
        result.problem += result.problem.empty() ? "wrong type for " : ", ";
        result.problem += name;
    });
    return result;
}
