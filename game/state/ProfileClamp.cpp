/*
 * Turns saved numbers into ones the game can index, divide and count with, leaving the stored
 * value alone. Level, Count, Gap and Cash differ only in the bounds they pass to Within, which
 * clamps and reports a change through ReportOnce. Names already reported stay in one process-wide
 * set until ForgetReports empties it.
 */
#include "game/state/ProfileClamp.h"

#include <algorithm>
#include <climits>
#include <set>
#include <string>

#include "engine/core/Log.h"

namespace {

std::set<std::string, std::less<>>& Reported() {
    // The transparent comparator lets find take a string_view without building a string.
    static std::set<std::string, std::less<>> fields;
    return fields;
}

// One line per field: a value read every frame must not fill the log.
void ReportOnce(std::string_view field, const std::string& what) {
    auto& reported = Reported();
    if (reported.find(field) != reported.end()) return;
    reported.emplace(field);
    eng::Log::Warning("The saved " + std::string(field) + " " + what + "; it stays as it is in the profile.");
}

int Within(std::string_view field, int stored, int low, int high) {
    int used = std::clamp(stored, low, high);
    if (used != stored)
        ReportOnce(field, "is " + std::to_string(stored) + ", which is used as " + std::to_string(used));
    return used;
}

}  // namespace

int ProfileClamp::Level(std::string_view field, int stored) { return Within(field, stored, 1, kMax); }

int ProfileClamp::LevelSlot(std::string_view field, int stored, int count) {
    // Must precede the modulo, which is undefined for zero.
    if (count <= 0) return 0;
    // Level is at least 1, so the slot is never negative: with count 5, stored 7 gives 1 and
    // stored -3 gives 0.
    return (Level(field, stored) - 1) % count;
}

int ProfileClamp::Count(std::string_view field, int stored) { return Within(field, stored, 0, kMax); }

int ProfileClamp::Gap(std::string_view field, int stored) { return Within(field, stored, 1, kMax); }

int ProfileClamp::Cash(std::string_view field, int stored) { return Within(field, stored, 0, INT_MAX); }

std::size_t ProfileClamp::Entries(std::string_view field, const std::vector<int>& stored, std::size_t sceneCount) {
    if (stored.size() <= sceneCount) return stored.size();
    ReportOnce(field, "has " + std::to_string(stored.size()) + " entries, of which the first " +
                          std::to_string(sceneCount) + " are used");
    return sceneCount;
}

void ProfileClamp::ForgetReports() { Reported().clear(); }
