#pragma once
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace eng {
class Animator;
class Button;
class Image;
}  // namespace eng

// The store of hands. Six items: item 0, the default hand, is always owned; items 1 to 5 are
// unlocked one at a time, each purchase (cash at a rising price, or a rewarded ad) drawing a
// locked one at random. Owned items are selected on their cards. The store also keeps the
// list of locked hands from which the shape-unlock panel picks its next target.
//
// Each card is a Button: child 0 the "selected" mark, child 1 the picture, child 2 the lock.
class Store : public eng::Cloneable<Store, eng::Behaviour> {
public:
    static constexpr const char* kTypeName = "Store";
    static constexpr int kTopPriceIndex = 12;

    eng::GameObject handItems;
    std::vector<eng::GameObject> Item;
    std::vector<int> lockedShapes;
    eng::GameObject ui_HandButton, ui_useNowPanel;
    eng::Ref<eng::Image> ui_useNowImage;
    eng::GameObject ui_Image3D, ui_useHand3D, ui_tutorialPanel, ui_showImage, ui_Show3D, ui_ShowHand3D;
    eng::GameObject CashButton, FreeButton;
    eng::Ref<eng::Animator> HandAnimator;
    eng::Ref<eng::Button> TutorialCashButton, TutorialCloseButton;
    std::vector<int> unlockedHands = std::vector<int>(6, 0);
    std::vector<int> tempList;
    int priceIndex = 1;

    void OnEnable() override;
    const eng::MethodTable& Methods() const override;

    void SelectHand(int index);
    void UnlockWithCash(int index);
    void WatchVideo(int index);
    void UseDonut();
    void SkipUse();
    void ShowShapePanel();
    void ShowHandPanel();
    void ShowBoxesPanel();
    void UpdateStoreUI();
    void UnlockDounut();
    void ShowCloseTutorial();
    void UpdateUnlockedHands(int tempIndex);

    // The price table entry for a stored index, taken into 1 to 12 first.
    int PriceAt(int index) const;
    static int ClampPriceIndex(int stored);
    int IndexCount() const { return indexCount; }
    bool Pressed() const { return m_Pressed; }
    bool AdWatched() const { return adWatched; }

private:
    void Opening();
    void LoadHands();
    void UpdateSavedData();
    void PriceStep();
    void PickNextUnlockTarget();
    void ShowPrice();
    int DrawLocked();
    void CardLook(int item, bool interactable, bool selectedMark, bool lockMark);

    bool m_Pressed = false;
    int indexCount = 0;
    std::vector<int> shapePrice{0, 2500, 5000, 7500, 10000, 12000, 15000, 18000, 20000, 23000, 25000, 30000, 35000, 40000};
    int selectedHand = 0;
    bool adWatched = false;
    bool showingHands = true;
    std::string tempHandStr;
    // Counts rewarded purchase requests, so a reward answers only the latest one, once.
    int adRequest = 0;
};
