#pragma once

// The toppings one stack part carries.
struct DonutLayer {
    bool hasBottomJuice = false;
    bool hasMiddleJuice = false;
    bool hasTopJuice = false;
    bool hasCream = false;
    bool hasChocoCream = false;
    bool hasSprinkles = false;
    bool hasBiskut = false;
    bool hasRoll = false;
    bool isFreeze = false;
    bool hasCherry = false;

    DonutLayer() = default;
    DonutLayer(const DonutLayer& layer) = default;
    DonutLayer& operator=(const DonutLayer& layer) = default;
    // Mind the order: biscuit, roll and sprinkles come in that order here, while the fields
    // run sprinkles, biscuit, roll.
    DonutLayer(bool bottomJuice, bool middleJuice, bool topJuice, bool cream, bool chocoCream,
               bool biskut, bool roll, bool sprinkles, bool freeze, bool cherry)
        : hasBottomJuice(bottomJuice), hasMiddleJuice(middleJuice), hasTopJuice(topJuice),
          hasCream(cream), hasChocoCream(chocoCream), hasSprinkles(sprinkles), hasBiskut(biskut),
          hasRoll(roll), isFreeze(freeze), hasCherry(cherry) {}
    bool operator==(const DonutLayer&) const = default;
};
