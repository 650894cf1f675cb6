#pragma once
#include "engine/scene/GameObject.h"

namespace eng {
class Button;
class Joystick;
class Text;
class World;
}  // namespace eng

namespace content {

struct IdleScreen {
    eng::GameObject ui, exitButton;
    eng::Text* coins = nullptr;
    eng::Joystick* joystick = nullptr;
    eng::Button* exit = nullptr;
};

// "UI": the cash text at the top, the joystick low in the middle and the exit button at the
// top right. The button's press is wired by the scene, once the manager exists.
IdleScreen BuildIdleScreen(eng::World& world);

}  // namespace content
