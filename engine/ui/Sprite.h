#pragma once
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

namespace eng {

// A picture for images. The desktop game draws the texture named by textureKey when it has
// one, and a rectangle of `color` otherwise. Sprites are compared by name.
struct Sprite {
    std::string name;
    std::string textureKey;
    Color color = Color::White();
    Vec2 size{100, 100};  // native size in UI units, for preserveAspect

    static std::shared_ptr<const Sprite> Make(std::string name, Color color = Color::White(),
                                              Vec2 size = {100, 100}, std::string textureKey = {}) {
        return std::make_shared<const Sprite>(Sprite{std::move(name), std::move(textureKey), color, size});
    }
};

using SpriteRef = std::shared_ptr<const Sprite>;

}  // namespace eng
