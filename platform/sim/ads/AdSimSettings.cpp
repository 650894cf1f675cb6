/*
 * Reads ad simulator settings from JSON or from a comma-separated key=value line, and refuses
 * unknown keys, wrong types and values out of range with a message. LoadAdSettings picks the
 * format. Both parsers edit a copy of the caller's settings and assign it back only when every
 * entry has passed, so a failure leaves `out` as it was. A bare network key goes to both networks,
 * while a JSON object or a line prefix picks one.
 */
#include "platform/sim/ads/AdSimSettings.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace plat::sim {
namespace {

struct Range {
    double min, max;
};

// Both ends of a range are allowed. For a key that is not a number setting, r is left untouched.
bool NumberRange(std::string_view key, Range& r) {
    if (key == "fill" || key == "loadFail" || key == "showFail") r = {0, 1};
    else if (key == "latency" || key == "reward" || key == "watch") r = {0, 3600};
    else if (key == "ecpm") r = {0, 1000};
    else return false;
    return true;
}

// Doubles as the test for a number setting: null means the key is not one. A new number setting
// needs an entry here and in NumberRange, or its range stays 0 to 0; KnownKeys lists it for
// messages.
double* NumberField(NetworkSettings& n, std::string_view key) {
    if (key == "fill") return &n.fill;
    if (key == "latency") return &n.latency;
    if (key == "loadFail") return &n.loadFail;
    if (key == "showFail") return &n.showFail;
    if (key == "reward") return &n.reward;
    if (key == "watch") return &n.watch;
    if (key == "ecpm") return &n.ecpm;
    return nullptr;
}

std::string KnownKeys() {
    return "fill, latency, loadFail, showFail, reward, watch, ecpm, doubleReward, currency, network "
           "(and seed, deterministic, autoClose at the top)";
}

// The key must be one NumberField knows, since its result is dereferenced unchecked; both callers
// test that first.
bool SetNumber(NetworkSettings& n, std::string_view key, double v, std::string& error) {
    Range r{};
    NumberRange(key, r);
    // NaN would pass both comparisons, so isfinite has to catch it; from_chars can read "nan" and
    // "inf" from a line.
    if (!std::isfinite(v) || v < r.min || v > r.max) {
        std::ostringstream s;
        s << "ads setting " << key << " must be from " << r.min << " to " << r.max << ", not " << v;
        error = s.str();
        return false;
    }
    *NumberField(n, key) = v;
    return true;
}

// Any key other than currency is stored as the network name, so callers must have ruled out other
// keys before. The length limit counts bytes, not letters.
bool SetText(NetworkSettings& n, std::string_view key, std::string_view v, std::string& error) {
    if (v.empty() || v.size() > 40) {
        error = "ads setting " + std::string(key) + " needs a text of 1 to 40 characters";
        return false;
    }
    if (key == "currency" && (v.size() != 3 || v.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") != std::string_view::npos)) {
        error = "ads setting currency needs a three-letter code such as USD, not '" + std::string(v) + "'";
        return false;
    }
    (key == "currency" ? n.currency : n.network) = std::string(v);
    return true;
}

bool IsNetworkKey(std::string_view key) {
    // Only gives NumberField an object to point into; its values are not read.
    NetworkSettings probe;
    return NumberField(probe, key) || key == "doubleReward" || key == "currency" || key == "network";
}

bool SetJsonNetworkKey(NetworkSettings& n, const std::string& key, const nlohmann::json& v, std::string& error) {
    if (NumberField(n, key)) {
        if (!v.is_number()) {
            error = "ads setting " + key + " needs a number";
            return false;
        }
        return SetNumber(n, key, v.get<double>(), error);
    }
    if (key == "doubleReward") {
        if (!v.is_boolean()) {
            error = "ads setting doubleReward needs true or false";
            return false;
        }
        n.doubleReward = v.get<bool>();
        return true;
    }
    // Only currency and network are left here, because SetTop lets no unknown key through.
    if (!v.is_string()) {
        error = "ads setting " + key + " needs a text";
        return false;
    }
    return SetText(n, key, v.get<std::string>(), error);
}

bool ReadSeed(std::string_view text, std::uint64_t& seed, std::string& error) {
    // The unsigned parse takes no minus sign, so "-1" fails, and the pointer check refuses "12x".
    // In that last case seed has already been set to 12, which does no harm as it belongs to the
    // parser's copy.
    const auto r = std::from_chars(text.data(), text.data() + text.size(), seed);
    if (r.ec != std::errc() || r.ptr != text.data() + text.size() || text.empty()) {
        error = "ads setting seed needs a whole number from 0 to 18446744073709551615, not '" + std::string(text) + "'";
        return false;
    }
    return true;
}

bool ReadBool(std::string_view key, std::string_view text, bool& out, std::string& error) {
    if (text == "true" || text == "1") out = true;
    else if (text == "false" || text == "0") out = false;
    else {
        error = "ads setting " + std::string(key) + " needs true or false, not '" + std::string(text) + "'";
        return false;
    }
    return true;
}

bool SetTop(AdSimSettings& s, const std::string& key, const nlohmann::json& v, std::string& error) {
    if (key == "seed") {
        // Refuses -1 as well as 1.0, which JSON parsing holds as a fraction.
        if (!v.is_number_unsigned()) {
            error = "ads setting seed needs a whole number from 0 to 18446744073709551615";
            return false;
        }
        s.seed = v.get<std::uint64_t>();
        return true;
    }
    if (key == "deterministic" || key == "autoClose") {
        if (!v.is_boolean()) {
            error = "ads setting " + key + " needs true or false";
            return false;
        }
        (key == "deterministic" ? s.deterministic : s.autoClose) = v.get<bool>();
        return true;
    }
    if (key == "mediation" || key == "second") {
        if (!v.is_object()) {
            error = "ads setting " + key + " needs an object of network settings";
            return false;
        }
        NetworkSettings& n = key == "mediation" ? s.mediation : s.second;
        for (auto it = v.begin(); it != v.end(); ++it) {
            if (!IsNetworkKey(it.key())) {
                error = "unknown ads setting " + key + "." + it.key() + "; known: " + KnownKeys();
                return false;
            }
            if (!SetJsonNetworkKey(n, it.key(), it.value(), error)) return false;
        }
        return true;
    }
    if (!IsNetworkKey(key)) {
        error = "unknown ads setting " + key + "; known: " + KnownKeys();
        return false;
    }
    // {"fill": 0.9} sets the fill of both networks. If the first call fails the second is skipped,
    // so its message stands.
    return SetJsonNetworkKey(s.mediation, key, v, error) && SetJsonNetworkKey(s.second, key, v, error);
}

bool SetLineNetworkKey(NetworkSettings& n, std::string_view key, std::string_view value, std::string& error) {
    if (NumberField(n, key)) {
        double v = 0;
        const auto r = std::from_chars(value.data(), value.data() + value.size(), v);
        if (r.ec != std::errc() || r.ptr != value.data() + value.size() || value.empty()) {
            error = "ads setting " + std::string(key) + " needs a number, not '" + std::string(value) + "'";
            return false;
        }
        return SetNumber(n, key, v, error);
    }
    if (key == "doubleReward") return ReadBool(key, value, n.doubleReward, error);
    return SetText(n, key, value, error);
}

bool SetLinePair(AdSimSettings& s, std::string_view key, std::string_view value, std::string& error) {
    // The three top settings are matched before any prefix is removed, so "max.seed" ends up
    // refused as an unknown key.
    if (key == "seed") return ReadSeed(value, s.seed, error);
    if (key == "deterministic") return ReadBool(key, value, s.deterministic, error);
    if (key == "autoClose") return ReadBool(key, value, s.autoClose, error);
    NetworkSettings* only = nullptr;
    // The comma operator keeps both steps under the one condition: "max.fill" selects mediation
    // and leaves "fill" as the key.
    if (key.starts_with("max.")) only = &s.mediation, key.remove_prefix(4);
    else if (key.starts_with("admob.")) only = &s.second, key.remove_prefix(6);
    if (!IsNetworkKey(key)) {
        error = "unknown ads setting '" + std::string(key) + "'; known: " + KnownKeys() +
                ", each may start with max. or admob.";
        return false;
    }
    if (only) return SetLineNetworkKey(*only, key, value, error);
    // Pairs apply in order and the later one wins: "fill=0.5,max.fill=0.9" gives mediation 0.9 and
    // second 0.5, while the reverse order gives both 0.5.
    return SetLineNetworkKey(s.mediation, key, value, error) && SetLineNetworkKey(s.second, key, value, error);
}

}  // namespace

bool ParseAdSettingsJson(std::string_view text, AdSimSettings& out, std::string& error) {
    // The ordered type keeps the entries as written, so a bare key and a network object override
    // each other by position; the plain type would sort them by name. The false makes bad JSON
    // come back as a discarded value instead of an exception.
    const nlohmann::ordered_json doc = nlohmann::ordered_json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = "the ads settings are not a JSON object; write e.g. {\"fill\": 0.9, \"mediation\": {\"ecpm\": 12}}";
        return false;
    }
    AdSimSettings s = out;
    for (auto it = doc.begin(); it != doc.end(); ++it)
        if (!SetTop(s, it.key(), nlohmann::json(it.value()), error)) return false;
    out = s;
    return true;
}

bool ParseAdSettingsLine(std::string_view line, AdSimSettings& out, std::string& error) {
    AdSimSettings s = out;
    // An empty line succeeds and changes nothing, and one trailing comma is accepted, but an empty
    // pair before a comma is an error.
    while (!line.empty()) {
        const std::size_t comma = line.find(',');
        std::string_view pair = line.substr(0, comma);
        line = comma == std::string_view::npos ? std::string_view{} : line.substr(comma + 1);
        const std::size_t eq = pair.find('=');
        if (eq == std::string_view::npos || eq == 0) {
            error = "ads setting '" + std::string(pair) + "' needs the form key=value, e.g. fill=0.8";
            return false;
        }
        // The split is at the first '=', so a value may hold more of them. Spaces are not trimmed:
        // " fill=0.8" is an unknown key.
        if (!SetLinePair(s, pair.substr(0, eq), pair.substr(eq + 1), error)) return false;
    }
    out = s;
    return true;
}

bool LoadAdSettings(const std::string& fileOrLine, AdSimSettings& out, std::string& error) {
    // Whether the text opens as a file decides the format: if it does, the content must be JSON.
    // Otherwise it is read as a line, except that a name ending in .json is reported as an
    // unreadable file, which says more than a complaint about key=value.
    std::ifstream in(fileOrLine, std::ios::binary);
    if (!in) {
        if (fileOrLine.ends_with(".json")) {
            error = "cannot read the ads settings file " + fileOrLine + "; check the path";
            return false;
        }
        return ParseAdSettingsLine(fileOrLine, out, error);
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (!ParseAdSettingsJson(text.str(), out, error)) {
        // Puts the file name before the parser's message, so the user can tell which file to
        // correct.
        error = fileOrLine + ": " + error;
        return false;
    }
    return true;
}

}  // namespace plat::sim
