#pragma once
// Reads one element of a level section: its kind, then the fields that kind knows.
#include <nlohmann/json_fwd.hpp>

#include "content/levels/LevelTemplate.h"
#include "content/levels/Problem.h"

namespace content::levels {

// False when the element cannot be used at all (not an object, no known kind); a bad field
// is a problem but keeps the element, with that field at its default.
bool ReadElement(const nlohmann::ordered_json& json, Element& e, Problems& out);

}  // namespace content::levels
