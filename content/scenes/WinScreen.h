#pragma once
// What a won level shows until the gameplay screen gets the win multiplier and the shape
// unlock panels: the win panel gets a title, the level's cash and one "NEXT" button that does
// what those two screens do between them when the player takes the plain amount and goes on.
// It pays the level's run cash into the total cash once (the multiplier's plain claim) and
// moves on to the next level (GameManager::LevelComplete, the shape unlock's "next").
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace eng {
class Text;
class World;
}  // namespace eng
class GameManager;

class NextLevelButton : public eng::Cloneable<NextLevelButton, eng::Behaviour> {
public:
    static constexpr const char* kTypeName = "NextLevelButton";

    eng::Ref<eng::Text> cashText;

    void OnEnable() override;
    const eng::MethodTable& Methods() const override;
    // The button's press: the claim and the level end, once per showing.
    void Next();

private:
    bool claimed_ = false;
};

namespace content {

// Adds the title, the cash line and "NextButton" to the manager's win panel.
void BuildWinScreen(eng::World& world, GameManager& gm);

}  // namespace content
