#pragma once
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// The remote values a stand-in serves, as one JSON document (a local file or the body of an
// HTTP answer):
//   { "remote_config":  { "Internet_Must": 1, "Version_Number": "1.4", "Show_Max_Ads": true },
//     "game_analytics": { "ShowAdAfter": "3" } }
// Each section is optional and maps keys to a text, a number or a switch; the service holds
// every value as text (numbers as written, switches as "true"/"false"). A value of another
// kind (null, a list, an object) is left out, and so is a member the document does not know;
// both are named in `notes`.
struct RemoteValuesDocument {
    std::map<std::string, std::string, std::less<>> remote;
    std::map<std::string, std::string, std::less<>> gameAnalytics;
    std::vector<std::string> notes;
};

struct RemoteValuesRead {
    bool ok = false;
    std::string error;  // set when !ok: what is wrong and where
    RemoteValuesDocument values;
};

inline constexpr std::size_t kMaxRemoteValuesBytes = 1 << 20;

// Reads a document; refuses text that is not JSON, not an object, longer than 1 MiB, or whose
// sections are not objects.
RemoteValuesRead ReadRemoteValues(std::string_view text);

}  // namespace plat
