#pragma once
#include <string_view>

namespace eng {

// How a template load ended. Game code usually only asks "succeeded or not".
enum class AssetStatus {
    Succeeded,
    UnknownKey,  // the key is not in the catalogue
    Unreadable,  // the file is missing or cannot be read
    BadData,     // the file is not valid JSON, or the builder rejected its content
    NoTemplate,  // the builder made no object
};

constexpr bool Succeeded(AssetStatus s) { return s == AssetStatus::Succeeded; }
std::string_view AssetStatusName(AssetStatus s);

}  // namespace eng
