#pragma once
// How the bot answers the offers of the screens around a run: the boosts on the start screen,
// the better-shape popup, the win multiplier's ad, the shape unlock's claim and the revive.
#include <optional>
#include <string>
#include <string_view>

namespace eng {
class Random;
}

namespace glz {

enum class BotPolicy {
    Frugal,  // takes no offer: no boost, no ad (the default)
    Greedy,  // takes every offer: boosts it can pay for, every ad, the revive
    Random,  // a coin from the world's seeded source for each offer
};

std::optional<BotPolicy> ParseBotPolicy(std::string_view name);
const char* BotPolicyName(BotPolicy policy);

// Whether the bot takes one offer; Random draws from `rng`, the others never do.
bool TakesOffer(BotPolicy policy, eng::Random& rng);

}  // namespace glz
