#pragma once
#include "engine/components/Animator.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// One decoration of the idle area with its unlock pad. Standing on the pad (a "Player" volume
// inside the item's trigger) drains cash into the price bit by bit; at zero the decoration
// pops up. An ad item drains without cash and then asks for a rewarded ad.
class ItemIdle : public eng::Cloneable<ItemIdle, eng::Behaviour> {
public:
    static constexpr const char* kTypeName = "ItemIdle";
    static constexpr float kFirstPause = 0.5f;
    static constexpr float kStepPause = 0.01f;
    static constexpr float kPopTime = 0.5f;

    eng::GameObject objToUnlock;
    eng::GameObject objBefore;
    eng::GameObject unlockButton;  // with an animator that has the bool "Pressed"
    eng::Ref<eng::Image> imageToFill;
    eng::Ref<eng::Text> priceText;
    eng::GameObject adBtn;
    bool withAd = false;
    bool unlocked = false;
    int itemPrice = 100;
    int totalPrice = 100;
    bool unlocking = false;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnTriggerEnter(eng::Collider& other) override;
    void OnTriggerExit(eng::Collider& other) override;

    void UpdateUI();
    void ActivateObject();
    void UnlockObject();
    eng::Routine UnlockingItem();

private:
    eng::Animator* ButtonAnimator();
    void SetPressed(bool pressed);
    void SetColliderEnabled(bool on);
    // What one step of the payment takes off the price.
    int NextStep() const;

    eng::Ref<eng::Animator> btnAnim;
    eng::Vec3 ownScale_{1, 1, 1};  // the decoration's scale as built, where the pop-up ends
    eng::SequenceHandle payment_;
};
