#pragma once
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scenes/AsyncOperation.h"
#include "engine/ui/Text.h"

class CharacterMovement;
class ItemIdle;

// The idle area's manager: it restores each decoration's price from the saved profile, keeps
// the cash text, preloads the restart loader and leaves through it when the character walks
// into the exit zone (a "Player" volume entering this object's trigger) or the exit button,
// shown after a few seconds, is pressed.
class IdleManager : public eng::Cloneable<IdleManager, eng::Behaviour> {
public:
    static constexpr const char* kTypeName = "IdleManager";
    static constexpr int kRestartLoaderScene = 3;
    static constexpr int kIdleScene = 4;
    static constexpr const char* kIdleSceneName = "Idle";
    static constexpr float kExitButtonDelay = 5.0f;

    // The live manager.
    static inline eng::Ref<IdleManager> Instance;

    // Every decoration, in the order the saved list follows.
    std::vector<eng::Ref<ItemIdle>> AllItems;
    eng::GameObject exitBtn;
    eng::Ref<eng::Text> coinsText;
    eng::Ref<CharacterMovement> character;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter(eng::Collider& other) override;

    // The short cash form: "999" stays whole below 999, then "1.5k", "2M" and so on.
    static std::string ScoreShow(int p_coins);
    void SetArrow();
    // Writes each item's price still to pay into the profile's list, in item order.
    void SaveAllItemData();
    void UpdateCoins(int x);
    void ExitIdle();
    void ShowExitBtn();

    // The restart loader's preload, held until the player leaves.
    const eng::AsyncOperation& LoadOperation() const { return loadOperation; }
    bool HasLeft() const { return left_; }

    const eng::MethodTable& Methods() const override;

private:
    void RestoreItems();
    eng::AsyncOperation loadOperation;
    bool left_ = false;
};
