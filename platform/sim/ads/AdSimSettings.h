#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace plat::sim {

// How one stand-in network behaves. Probabilities are 0 to 1; times are seconds.
struct NetworkSettings {
    double fill = 1.0;         // share of loads that find an ad
    double latency = 0.5;      // from a load (or the SDK start) to its answer
    double loadFail = 0.0;     // share of loads that fail with a network error
    double showFail = 0.0;     // share of full-screen shows that fail to display
    double reward = 5.0;       // a rewarded ad must be on screen this long to grant its reward
    double watch = 6.0;        // the simulated viewer closes a full-screen ad after this long
    double ecpm = 10.0;        // revenue per thousand impressions
    bool doubleReward = false; // report the reward twice for one show (a known SDK hiccup)
    std::string currency = "USD";  // the second SDK reports revenue in this currency
    std::string network;       // name of the network that serves the ads
};

// Both stand-in networks. In deterministic mode draws come from `seed` and time only from
// the game's frames; otherwise the seed comes from the system.
struct AdSimSettings {
    std::uint64_t seed = 1;
    bool deterministic = true;
    // The simulated viewer closes full-screen ads by itself; the desktop game turns this off
    // and lets the player close them.
    bool autoClose = true;
    NetworkSettings mediation{.network = "AppLovin"};
    NetworkSettings second{.network = "AdMob Network"};
};

// Reads settings from a JSON document: top-level keys set both networks, "mediation" and
// "second" objects set one. Unknown keys and values out of range are refused; `error` names
// the key and the range. Returns false on error (the settings are then left as they were).
bool ParseAdSettingsJson(std::string_view text, AdSimSettings& out, std::string& error);

// Reads a settings line: comma-separated key=value pairs with the JSON's key names, a key
// prefixed "max." or "admob." sets one network ("fill=0.8,max.loadFail=0.5,seed=3").
bool ParseAdSettingsLine(std::string_view line, AdSimSettings& out, std::string& error);

// A FILE (read and parsed as JSON) or a settings line: a value ending in ".json", or naming a
// file that exists, is a file.
bool LoadAdSettings(const std::string& fileOrLine, AdSimSettings& out, std::string& error);

}  // namespace plat::sim
