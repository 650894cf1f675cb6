#include <array>

#include "engine/components/Animator.h"
#include "engine/components/MeshRenderer.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenSystem.h"
#include "game/flow/GameManager.h"
#include "game/flow/Feedback.h"
#include "game/runner/SnakeBody.h"
#include "game/runner/SnakeController.h"
#include "game/state/GameConstants.h"
#include "platform/Haptics.h"

namespace {
// Toppings slow the player down to this speed while the part is dressed.
constexpr int kToppingSpeed = 12;

void SetMaterialOf(eng::GameObject obj, const eng::MaterialRef& material) {
    if (!material) return;
    if (auto* r = obj.GetComponent<eng::MeshRenderer>()) r->SetMaterial(material);
}

int Score() { return GameConstants::scoreToAdd; }
}  // namespace

// --- Common forms -----------------------------------------------------------------------------

// A topping raises the part's own value by one and the run cash by what it earns.
void SnakeBody::Earn(int n) {
    m_price += 1;
    SnakeController::m_cash += n;
    if (auto* c = Controller()) {
        c->ItemPricePopup(n);
        c->UpdateScore(SnakeController::m_cash);
    }
}

void SnakeBody::Slow() {
    if (auto* c = Controller()) c->SlowSpeed(kToppingSpeed);
}

void SnakeBody::Punch() { GetWorld().Tweens().PunchScale(gameObject(), {0.6f, 0.6f, 0.6f}, 0.5f); }

// --- Cream, chocolate cream and cherry --------------------------------------------------------

// The haptic answers the gate even when the part has no scoop to put the cream on.
void SnakeBody::AddCream() {
    feedback::Haptic(plat::HapticType::RigidImpact);
    if (!donutLayer.hasCream && scoopCount > 0) {
        Slow();
        feedback::PlayClip(&GameManager::s_freeze);
        m_cream.SetActive(true);
        donutLayer.hasCream = true;
        m_cherry.SetLocalPosition({0, 0, 1});
        Earn(Score() + 2);
    }
    once_gate = true;
    SetToppingTransform();
    Punch();
}

// On a popsicle the chocolate is a coating that takes the place of the bare stick.
void SnakeBody::AddChocoCream() {
    if (donutLayer.hasChocoCream || scoopCount <= 0) return;
    feedback::Haptic(plat::HapticType::RigidImpact);
    Slow();
    feedback::PlayClip(&GameManager::s_freeze);
    Earn(Score() + 2);
    if (IsCone()) {
        m_chocoCream.SetActive(true);
        donutLayer.hasChocoCream = true;
    } else {
        m_chocoBar.SetActive(true);
        m_popStick.SetActive(false);
    }
    once_gate = true;
    SetToppingTransform();
    Punch();
}

// A cherry does not slow the player; a landed cherry gives a second haptic.
void SnakeBody::AddCherry() {
    feedback::Haptic(plat::HapticType::RigidImpact);
    if (!donutLayer.hasCherry && scoopCount > 0) {
        feedback::Haptic(plat::HapticType::RigidImpact);
        donutLayer.hasCherry = true;
        feedback::PlayClip(&GameManager::s_freeze);
        m_cherry.SetActive(true);
        Earn(Score() + 2);
    }
    once_gate = true;
    SetToppingTransform();
    Punch();
}

// --- Biscuit, roll and sprinkles --------------------------------------------------------------

void SnakeBody::AddBiskut() { AddDressing(&DonutLayer::hasBiskut, m_biskut, m_biskutBar, 2); }
void SnakeBody::AddRoll() { AddDressing(&DonutLayer::hasRoll, m_roll, m_rollBar, 1); }
void SnakeBody::AddSprinkles() { AddDressing(&DonutLayer::hasSprinkles, m_sprinkles, m_sprinklesBar, 1); }

// Only a cone remembers the dressing; a popsicle shows its bar version.
void SnakeBody::AddDressing(bool DonutLayer::*flag, eng::GameObject coneObject,
                            eng::GameObject barObject, int earn) {
    if (donutLayer.*flag || scoopCount <= 0) return;
    Slow();
    feedback::Haptic(plat::HapticType::RigidImpact);
    feedback::PlayClip(&GameManager::s_freeze);
    Punch();
    Earn(Score() + earn);
    once_gate = true;
    if (IsCone()) {
        coneObject.SetActive(true);
        donutLayer.*flag = true;
    } else {
        barObject.SetActive(true);
    }
    SetToppingTransform();
}

// --- Scoops -----------------------------------------------------------------------------------

// The last slot of the holder is never filled: a scoop that finds only it left just wakes the
// part's animator instead.
void SnakeBody::AddScoop(int matIndex) {
    Slow();
    feedback::Haptic(plat::HapticType::RigidImpact);
    if (!IsConePart()) return;  // only cones took the juice particle's settings

    const eng::MaterialRef material = DonutMaterial(matIndex);
    if (particleMain && material) particleMain.SetStartColor(material->color);
    if (juiceParticle) juiceParticle->Play();

    if (scoopCount < m_scoops.ChildCount() - 1) {
        donutLayer.hasBottomJuice = true;
        feedback::PlayClip(&GameManager::s_freeze);
        eng::GameObject slot = m_scoops.Child(scoopCount);
        slot.SetActive(true);
        SetMaterialOf(slot, material);
        scoopMat.push_back(matIndex + 6);
        Earn(Score() + 1);
        scoopCount += 1;
    } else {
        SetAnimatorEnabled(gameObject(), true);
    }

    once_gate = true;
    StopTween();
    Punch();
    if (donutLayer.hasCream) m_cream.SetActive(true);
    if (donutLayer.hasChocoCream) m_chocoCream.SetActive(true);
    if (donutLayer.hasCherry) m_cherry.SetActive(true);
    SetToppingTransform();
}

// The toppings sit on the highest scoop.
void SnakeBody::SetToppingTransform() {
    const int k = scoopCount - 1;
    if (k < 0 || k >= m_scoops.ChildCount()) return;
    const eng::GameObject slot = m_scoops.Child(k);
    toppings.SetPosition(slot.Position());
    toppings.SetLocalScale(slot.LocalScale());
}

// --- Freeze and fan ---------------------------------------------------------------------------

void SnakeBody::Freeze() {
    if (donutLayer.isFreeze || scoopCount <= 0) return;
    Slow();
    feedback::Haptic(plat::HapticType::Warning);
    feedback::PlayClip(&GameManager::s_freeze);
    donutLayer.isFreeze = true;
    if (freezeParticle) freezeParticle->Play();
    Earn(1);  // a fixed earning: the score boost does not apply to frost
    once_gate = true;
    GetWorld().Tweens().ShakeScale(gameObject(), {0.4f, 0.4f, 0.4f}, 0.5f);
}

void SnakeBody::Fan() {
    if (auto* c = Controller()) c->RemoveBodyPart(IndexInStack(), false, true);
}

// --- Popsicle ---------------------------------------------------------------------------------

namespace {
// Which scoop colours each of the five popsicle layers takes, by the number of scoops; -1
// stands for the bare popsicle material. Six or more scoops leave the layers as they are.
constexpr std::array<std::array<int, 5>, 6> kLayerScoop{{
    {-1, -1, -1, -1, -1},
    {0, 0, 0, 0, 0},
    {0, 0, 0, 1, 1},
    {0, 0, 1, 2, 2},
    {0, 0, 1, 2, 3},
    {0, 1, 2, 3, 4},
}};
constexpr int kBarePopsicleMaterial = 2;
}  // namespace

void SnakeBody::ColourPopsicleLayers() {
    const std::size_t entries = scoopMat.size();
    if (entries >= kLayerScoop.size()) return;
    for (int layer = 0; layer < 5; ++layer) {
        const int scoop = kLayerScoop[entries][static_cast<std::size_t>(layer)];
        const int index = scoop < 0 ? kBarePopsicleMaterial : scoopMat[static_cast<std::size_t>(scoop)];
        SetMaterialOf(m_popStick.Child(layer), DonutMaterial(index));
    }
}

// A cone turns into a popsicle in the colours of its scoops, with a full spin. It earns
// nothing and leaves the part open to the next gate.
void SnakeBody::ConeToPopsicle() {
    ColourPopsicleLayers();
    type = IceCreamType::Popsicle;
    m_scoops.SetActive(false);
    m_Cone.SetActive(false);
    m_Popsicle.SetActive(true);
    feedback::Haptic(plat::HapticType::RigidImpact);
    feedback::PlayClip(&GameManager::s_freeze);
    auto& tweens = GetWorld().Tweens();
    tweens.RotateBy(gameObject(), eng::Vec3::Up(), 360.0f, 1.5f).SetEase(eng::Ease::InOutCubic);
    tweens.PunchScale(gameObject(), {0.5f, 0.5f, 0.5f}, 1.0f);
    if (donutLayer.hasChocoCream) {
        m_popStick.SetActive(false);
        m_chocoBar.SetActive(true);
    }
}

// --- Better shape -----------------------------------------------------------------------------

// A replacement part comes fully dressed with four scoops. Its value rises by 3 per scoop;
// the run cash is left alone because the part joins the stack in place of an old one.
void SnakeBody::BetterItem() {
    scoopCount = 4;
    for (int i = 0; i < 4; ++i) {
        eng::GameObject slot = m_scoops.Child(i);
        slot.SetActive(true);
        m_sprinkles.SetActive(true);
        SetMaterialOf(slot, DonutMaterial(4 - i));
        m_price += 3;
    }
    m_chocoCream.SetActive(true);
    m_biskut.SetActive(true);
    m_roll.SetActive(true);
    m_cream.SetActive(true);
    m_cherry.SetActive(true);
    m_cherry.SetLocalPosition({0, 0, 1});
    donutLayer.hasCherry = true;
    donutLayer.hasCream = true;
    donutLayer.hasChocoCream = true;
    donutLayer.hasSprinkles = true;
    donutLayer.hasBiskut = true;
    donutLayer.hasRoll = true;
}
