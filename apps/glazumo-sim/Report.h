#pragma once
// The figures of a session for balancing the economy: levels.csv, a row per try, and
// levels.png, the total cash and the stack size over the tries.
#include <string>
#include <vector>

#include "apps/glazumo-sim/LevelRun.h"

namespace glz {

// The CSV text: a header, then a row per try.
std::string LevelsCsv(const std::vector<LevelTry>& tries);
// Writes both files into `folder` (made when missing); false with the reason in `error`.
bool WriteReport(const std::string& folder, const std::vector<LevelTry>& tries, std::string& error);

}  // namespace glz
