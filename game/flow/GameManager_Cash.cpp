// The player's cash: the one way the saved balance changes, and the short form every amount
// of cash is shown in.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"
#include "game/state/GameConstants.h"

namespace {
// The sum, stopped at the ends of int: a balance near the top must not wrap to a debt.
int SaturatingAdd(int a, int b) {
    const std::int64_t sum = std::int64_t{a} + b;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

// One decimal, always with '.', whatever the locale: the value is a count of tenths.
std::string OneDecimal(float v) {
    const long tenths = std::lround(static_cast<double>(v) * 10.0);
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}
}  // namespace

void GameManager::UpdateCoins(int x) {
    GameConstants& profile = GameConstants::Instance();
    const int total = SaturatingAdd(profile.totalCash, x);
    if (eng::Text* text = ui_coin.Child(1).GetComponent<eng::Text>()) text->SetText(ScoreShow(total));
    profile.totalCash = total;
}

// Single-precision steps, as players have always seen them: 999 is already "0.9k", and each
// step cuts to one decimal, so 1099 is "1k" and 2147483647 is "2.1B".
std::string GameManager::ScoreShow(int p_coins) {
    static const char* const kSuffix[] = {"", "k", "M", "B", "T"};
    if (p_coins < 999) return std::to_string(p_coins);
    float v = static_cast<float>(p_coins);
    int i = 0;
    do {
        ++i;
        v = std::floor(v / 100.0f) / 10.0f;
    } while (i < 4 && v >= 999.0f);
    const std::string number = v != std::floor(v) ? OneDecimal(v) : std::to_string(static_cast<long>(v));
    return number + kSuffix[i];
}
