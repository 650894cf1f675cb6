#pragma once
// Pictures and stand-in models of the store's six hands. Item i wears hand model (i + 5) % 6,
// so its colour is that model's skin. Sprites are shared. The shape-unlock picture lays the
// locked cover "Hand<i>" (grey, the name its claim compares) over the coloured "Hand<i>Border".
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Sprite.h"

namespace eng {
class World;
}

namespace content::panels {

inline constexpr int kStoreItems = 6;

// The store card's picture, "HandArt<i>".
eng::SpriteRef HandSprite(int item);
eng::SpriteRef HandBorderSprite(int item);
// A picture of a locked hand on the shape-unlock panel: the hand's shape, greyed.
eng::SpriteRef HandLockedSprite(int item);

// A hidden stand-in model of an item's hand (a palm with four fingers and a thumb), under
// `parent`, named "Model<item>".
eng::GameObject BuildHandModel(eng::World& w, eng::GameObject parent, int item, float height);

}  // namespace content::panels
