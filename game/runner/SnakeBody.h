#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/components/AudioClip.h"
#include "engine/components/Material.h"
#include "engine/components/ParticleSystem.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/runner/DonutLayer.h"
#include "game/runner/IceCreamType.h"

namespace eng {
class Animator;
class Collider;
}  // namespace eng
namespace plat {
enum class HapticType;
}  // namespace plat

class GameManager;
class SnakeController;

// One part of the stack: a cone, donut or ice-cream item. It reacts on its own to what it
// touches and carries its toppings; its value grows with each topping.
//
// SnakeBody.cpp holds activation and the contact table, SnakeBody_Toppings.cpp the toppings,
// SnakeBody_Feedback.cpp the sounds, haptics and camera shake they ask for.
class SnakeBody : public eng::Cloneable<SnakeBody, eng::Behaviour> {
public:
    static constexpr const char* kTypeName = "SnakeBody";

    bool is_attached = false;
    bool is_packed = false;
    bool isFried = false;
    int m_price = 1;
    bool once_gate = false;
    DonutLayer donutLayer;
    // Main settings of juiceParticle, taken on activation of cone parts; none before that.
    eng::ParticleMain particleMain;
    int scoopCount = 0;
    eng::Ref<SnakeController> Player;
    bool interactBar = true;
    eng::Ref<eng::Animator> ScoopAnimator;
    // Initial topping flags, copied into a fresh layer on every activation.
    bool bottomJuice = false;
    bool middleJuice = false;
    bool topJuice = false;
    bool cream = false;
    bool choco_cream = false;
    bool biskut = false;
    bool roll = false;
    bool sprinkles = false;
    bool freeze = false;
    bool cherry = false;
    eng::GameObject m_cream;
    eng::GameObject m_chocoCream;
    eng::GameObject m_sprinkles;
    eng::GameObject m_roll;
    eng::GameObject m_biskut;
    eng::GameObject m_cherry;
    eng::GameObject m_scoops;
    eng::GameObject m_popStick;
    eng::GameObject m_Cone;
    eng::GameObject m_Popsicle;
    eng::GameObject m_chocoBar;
    eng::GameObject m_sprinklesBar;
    eng::GameObject m_biskutBar;
    eng::GameObject m_rollBar;
    eng::Ref<eng::ParticleSystem> freezeParticle;
    eng::Ref<eng::ParticleSystem> juiceParticle;
    eng::GameObject toppings;
    std::vector<int> scoopMat;
    IceCreamType type = IceCreamType::Cone;

    void OnEnable() override;
    void OnTriggerEnter(eng::Collider& other) override;
    void OnTriggerExit(eng::Collider& other) override;
    const eng::MethodTable& Methods() const override;

    void InitializeReplace();
    void ConeToPopsicle();
    void BetterItem();
    void AddScoop(int matIndex);
    void AddCream();
    void AddChocoCream();
    void AddCherry();
    void AddBiskut();
    void AddRoll();
    void AddSprinkles();
    void Freeze();
    void Fan();
    void SetToppingTransform();
    void ResetScale(eng::GameObject t);
    bool IsCone() const { return type == IceCreamType::Cone; }
    void StopTween();
    eng::Routine DestroyPart(eng::GameObject o);

private:
    // The contact table, by group of rows; each returns true when a row acted.
    bool PickupContact(eng::GameObject other, const std::string& tag);
    bool HazardContact(eng::GameObject other, const std::string& tag);
    bool FinishContact(eng::GameObject other, const std::string& tag);
    bool PackedSkippedContact(eng::GameObject other, const std::string& tag);
    void BreakObstacle(eng::GameObject obstacle);
    void TakeMagnet(eng::GameObject magnet);
    void Sell(eng::GameObject sellPoint);
    void Cut();

    // Biscuit, roll and sprinkles share one form; only the objects, flag and earning differ.
    void AddDressing(bool DonutLayer::*flag, eng::GameObject coneObject, eng::GameObject barObject,
                     int earn);
    void ColourPopsicleLayers();

    int IndexInStack() const;
    SnakeController* Controller() const;
    void Earn(int n);
    void Slow();
    void Punch();
    void KillTweens();
    bool IsConePart() const;
    bool ShieldOn() const;
    void SetAnimatorEnabled(eng::GameObject obj, bool enabled) const;
    // The material at `index` of the game manager's donutMaterials, or none.
    eng::MaterialRef DonutMaterial(int index) const;
};
