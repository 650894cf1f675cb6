/*
 * Turns the gate's configured index into one topping call on the entering part, ignoring objects
 * without a SnakeBody.
 */
#include "game/runner/TriggerToppings.h"

#include "game/runner/SnakeBody.h"

void TriggerToppings::AddLayer(eng::GameObject obj) {
    auto* part = obj.GetComponent<SnakeBody>();
    if (!part) return;
    // childIndex starts at 1, which matches no case, so a gate serves nothing until it is set.
    switch (childIndex) {
        case 3: part->AddCream(); break;
        case 4: part->AddSprinkles(); break;
        case 5: part->AddBiskut(); break;
        case 6: part->AddRoll(); break;
        case 7: part->AddChocoCream(); break;
        case 8: part->AddCherry(); break;
        case 9: part->ConeToPopsicle(); break;
        default: break;  // an unset gate leaves parts as they are
    }
}
