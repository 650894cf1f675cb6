#pragma once
#include <vector>

#include "engine/components/Animator.h"
#include "engine/components/LineRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Joystick.h"

// The idle area's walking character: it turns towards the joystick's direction and walks
// along its facing, slower the further it is still turned away. A guide arrow runs from it to
// its current aim and is shown only on the first visit.
class CharacterMovement : public eng::Cloneable<CharacterMovement, eng::Behaviour> {
public:
    static constexpr const char* kTypeName = "CharacterMovement";
    static constexpr float kArrowLift = 0.5f;
    static constexpr float kIdleWalk = -0.1f;

    eng::Ref<eng::Joystick> _joystick;
    float playerSpeed = 20;
    float playerRotation = 10;
    eng::Ref<eng::Animator> playerAnim;
    eng::Ref<eng::LineRenderer> arrowLine;
    std::vector<eng::GameObject> targetPoints;

    void Start() override;
    void Update() override;
    // Aims the guide arrow at target point `index`; an index with no point leaves it alone.
    void SetEndPoint(int index);
    eng::GameObject EndPoint() const { return endPoint; }

private:
    void DrawArrow();
    void Walk(float h, float v);
    void SetWalk(float value);
    eng::GameObject endPoint;
};
