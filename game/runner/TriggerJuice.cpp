#include "game/runner/TriggerJuice.h"

#include "engine/components/Animator.h"
#include "engine/physics/Collider.h"
#include "game/runner/SnakeBody.h"

namespace {
// Only the first three slots have a place marked for the spoon (children of the part's child 0).
constexpr int kLastSpoonPlace = 2;
constexpr float kSpoonHeight = 3.0f;
}  // namespace

void TriggerJuice::AddLayer(eng::GameObject obj) {
    auto* part = obj.GetComponent<SnakeBody>();
    if (!part) return;
    childIndex = part->scoopCount;
    part->AddScoop(materialIndex);
}

// The spoon follows the slot of the latest served part. The part's own contact may run before
// or after this one, so the spoon shows over that part's slot or the previous part's.
void TriggerJuice::OnTriggerEnter(eng::Collider& other) {
    const eng::GameObject entering = other.gameObject();
    if (!entering.NameContains("Cone") || !ScoopAnimator || childIndex > kLastSpoonPlace) return;
    const eng::GameObject place = entering.Child(0).Child(childIndex);
    if (place) SpoonObject.SetPosition(place.Position() + eng::Vec3{0, kSpoonHeight, 0});
    ScoopAnimator->SetBool("PutScoop", true);
}
