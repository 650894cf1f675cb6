#pragma once
#include "engine/math/Vec3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

class SnakeController;

// Moves the player forward along the track, keeps it inside the track's width, eases its
// speed, lifts it over obstacles while a jump is on and notices the first move. Sideways
// steering is the touch-drag component's, on the same object.
class PlayerMovement : public eng::Cloneable<PlayerMovement, eng::Behaviour> {
public:
    static constexpr const char* kTypeName = "PlayerMovement";

    eng::Ref<SnakeController> PlayerController;
    eng::Vec3 startingPos{0, 0, 0};
    float xLimit = 5;
    float playerSpeed = 15;
    float bodySpeed = 15;
    float steerSensitivity = 20;
    bool jump = false;
    float jumpSpeed = 5;

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

    bool IsDriving() const { return Move; }
    float TimeSincePress() const { return time; }

private:
    bool Move = true;
    float time = 0;

    void EaseSpeed(float dt);
    // Truck mode's hold-to-drive; true when a press was handled this frame.
    bool TruckControls(float dt);
    void UpdateTutorialText();
};
