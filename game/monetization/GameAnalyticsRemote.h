#pragma once
#include <optional>
#include <string_view>

// The five ad-pacing thresholds of the game-analytics service's remote configuration, read
// on every load of the gameplay scene. Each value is first parsed into the staging field of
// the game manager, and copied into the profile only when it parses.
struct GARemoteStaging {
    int adAfterLevel = 1;
    int metaAdAfterLevel = 3;
    int midAdAfterLevel = 4;
    int showMetaAfterLevel = 2;
    int mrecAdAfterLevel = 3;
};

// When the service's configuration is not ready, the profile gets the thresholds 1, 2, 3, 3
// and 4 (ad, meta, meta ad, MREC, mid ad); otherwise each key in turn, keeping the profile's
// value for a text that is not a decimal whole number.
void LoadGARemote(GARemoteStaging& staging);

// A decimal whole number in the range of int: an optional sign and digits, with optional
// spaces around them; nothing else.
std::optional<int> ParseDecimalInt(std::string_view text);
