/*
 * Converts bot policies to and from their lower-case command-line names and decides single offers,
 * keeping no state of its own.
 */
#include "apps/glazumo-sim/BotPolicy.h"

#include "engine/core/Random.h"

namespace glz {

std::optional<BotPolicy> ParseBotPolicy(std::string_view name) {
    if (name == "frugal") return BotPolicy::Frugal;
    if (name == "greedy") return BotPolicy::Greedy;
    if (name == "random") return BotPolicy::Random;
    return std::nullopt;
}

const char* BotPolicyName(BotPolicy policy) {
    switch (policy) {
        case BotPolicy::Greedy: return "greedy";
        case BotPolicy::Random: return "random";
        case BotPolicy::Frugal: break;
    }
    // Frugal breaks out to here and shares this return with any value outside the enum, so the
    // result is never null.
    return "frugal";
}

bool TakesOffer(BotPolicy policy, eng::Random& rng) {
    if (policy == BotPolicy::Greedy) return true;
    if (policy == BotPolicy::Random) return rng.Range(0, 2) == 1;
    return false;
}

}  // namespace glz
