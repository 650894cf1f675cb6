#pragma once
#include <memory>
#include <string>

#include "engine/math/Color.h"

namespace eng {

// A surface look shared by every renderer that uses it. A colour is all the desktop renderer
// needs; the name is for messages and for tests that check which material was set.
struct Material {
    std::string name;
    Color color = Color::White();

    static std::shared_ptr<const Material> Make(std::string name, Color color) {
        return std::make_shared<const Material>(Material{std::move(name), color});
    }
};

using MaterialRef = std::shared_ptr<const Material>;

}  // namespace eng
