/*
 * Moves the character from the joystick's state each frame and keeps the guide arrow stretched
 * between it and its aim. Update draws the arrow before it reads the stick, so the arrow is
 * refreshed while the character stands still too. Walk then turns the body, works out the speed
 * from how far off it was, and moves it.
 */
#include "game/idle/CharacterMovement.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "game/state/GameConstants.h"
#include "game/state/ProfileClamp.h"

namespace {
constexpr const char* kWalk = "Walk";
constexpr float kMinForward = 0.00001f;
}  // namespace

void CharacterMovement::Start() {
    // The animator is looked up on the first child, replacing whatever playerAnim held before.
    eng::GameObject body = gameObject().Child(0);
    playerAnim = body ? body.GetComponent<eng::Animator>() : nullptr;
    int& counter = GameConstants::Instance().Counter;
    // The cap matters because incrementing INT_MAX would overflow a signed int, which is undefined
    // behaviour.
    if (counter < INT_MAX) ++counter;
    // The arrow guides a first visit only; a damaged negative count reads as a first one.
    if (ProfileClamp::Count("Counter", counter) > 1)
        if (eng::LineRenderer* line = arrowLine.Get()) line->gameObject().SetActive(false);
}

void CharacterMovement::SetEndPoint(int index) {
    if (index < 0 || index >= static_cast<int>(targetPoints.size())) return;
    endPoint = targetPoints[static_cast<std::size_t>(index)];
}

void CharacterMovement::SetWalk(float value) {
    if (eng::Animator* a = playerAnim.Get()) a->SetFloat(kWalk, value);
}

void CharacterMovement::DrawArrow() {
    eng::LineRenderer* line = arrowLine.Get();
    if (!line || !endPoint) return;
    const eng::Vec3 lift{0, kArrowLift, 0};
    line->SetPosition(0, endPoint.Position() + lift);
    line->SetPosition(1, gameObject().Position() + lift);
}

void CharacterMovement::Update() {
    DrawArrow();
    const eng::Joystick* stick = _joystick.Get();
    const eng::JoystickState s = stick ? stick->State() : eng::JoystickState{};
    if (!s.touched) {
        // Without a touch only the walk parameter changes; position and facing stay as they were.
        SetWalk(kIdleWalk);
        return;
    }
    Walk(s.horizontal, s.vertical);
}

// Turns towards the stick's direction (0 degrees is pushed up, 90 pushed right) and walks
// along the new facing: full speed when already facing it, none from a quarter turn off.
void CharacterMovement::Walk(float h, float v) {
    using namespace eng::mathf;
    const float dt = DeltaTime();
    const float target = std::atan2(h, v) * kRad2Deg;
    const float yaw = gameObject().LocalEulerAngles().y;
    const float s = h * h + v * v;
    // The turn grows with the square of the push: at 60 frames a second and rotation 10, a full
    // push closes about 0.17 of the angle per frame, a half push about 0.04. The clamp keeps a
    // long frame from turning past the target.
    const float newYaw = LerpAngle(yaw, target, Clamp01(s * playerRotation * dt));
    gameObject().SetLocalRotation(eng::Quat::Euler(0, newYaw, 0));
    // Measured from the yaw before this frame's turn: 45 degrees off gives 0.5 and so half speed,
    // 90 or more gives 1 and no movement.
    const float off = std::min(std::fabs(DeltaAngle(yaw, target)) / 90.0f, 1.0f);
    const float speed = std::sqrt(s) * (1 - off) * playerSpeed;
    SetWalk(speed);
    eng::Vec3 forward = gameObject().Forward();
    // A facing of almost no length gives no usable direction to normalize, so the move is skipped.
    if (forward.Magnitude() < kMinForward) return;
    gameObject().SetPosition(gameObject().Position() + forward.Normalized() * (speed * dt));
}
