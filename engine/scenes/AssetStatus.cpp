/*
 * Maps a load result to a short fixed phrase; the views point at string literals, so they never
 * dangle, and a value outside the enum gives "?".
 */
#include "engine/scenes/AssetStatus.h"

namespace eng {

std::string_view AssetStatusName(AssetStatus s) {
    switch (s) {
        case AssetStatus::Succeeded: return "succeeded";
        case AssetStatus::UnknownKey: return "unknown key";
        case AssetStatus::Unreadable: return "unreadable";
        case AssetStatus::BadData: return "bad data";
        case AssetStatus::NoTemplate: return "no template";
    }
    return "?";
}

}  // namespace eng
