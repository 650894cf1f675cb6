#pragma once
#include <string_view>
#include <vector>

#include "engine/components/AudioClip.h"
#include "engine/components/Material.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/runner/PositionHistory.h"

namespace eng {
class BoxCollider;
class Collider;
class ParticleSystem;
class SkinnedMeshRenderer;
class Text;
}  // namespace eng

class GameManager;
class LevelData;
class PlayerMovement;
namespace plat {
enum class HapticType;
}

// The stack: owns the ordered parts that trail behind the player's hand, the run cash and
// its label, the player's own trigger contacts and the power-ups. One class in several
// source files by concern: SnakeController.cpp (the stack), SnakeController_Level.cpp (the
// level reset and the hand look), SnakeController_Collisions.cpp, SnakeController_Powerups.cpp,
// SnakeController_Presentation.cpp (camera, sound, haptics), SnakeController_Finish.cpp
// (stations, selling, thieves, the better-shape offer, the character's reactions),
// SnakeController_Eating.cpp, SnakeController_Bar.cpp and SnakeController_Truck.cpp.
class SnakeController : public eng::Cloneable<SnakeController, eng::Behaviour> {
public:
    static constexpr const char* kTypeName = "SnakeController";

    // Run cash: the value of the current stack. Class-wide, like the run itself.
    static int m_cash;
    static float donutGap;

    eng::Ref<eng::Text> m_cashText;
    std::vector<eng::MaterialRef> blockColors;
    int Gap = 10;
    int count = 0;
    eng::GameObject pathCones;
    eng::GameObject rotationObj;
    eng::GameObject handParent;
    eng::GameObject handObj;
    eng::GameObject handBack;
    std::vector<eng::MaterialRef> handMaterial;
    std::vector<eng::MaterialRef> handBackMaterial;
    std::vector<eng::MaterialRef> handTrailMaterial;
    eng::GameObject m_BodyParts;
    std::vector<eng::GameObject> BodyParts;
    std::vector<eng::GameObject> DonutTargets;
    eng::GameObject passedDonuts;
    PositionHistory PositionsHistory;
    bool finishlineCrossed = false;
    float maxFloorLength = 0;
    eng::GameObject m_Face;
    eng::Ref<eng::SkinnedMeshRenderer> m_FaceSkin;
    bool gateCrossed = false;
    int xCount = 1;
    std::vector<eng::GameObject> changeTemplates;
    std::vector<eng::GameObject> donuts;
    std::vector<eng::GameObject> tempDonuts;
    eng::GameObject mouth;
    eng::GameObject MagnetImg;
    eng::GameObject ShieldImg;
    eng::GameObject multiplyPref;
    eng::GameObject MagnetObject;
    bool isMagnetic = false;
    bool isShieldActive = false;
    eng::GameObject canvasObj;
    eng::GameObject camTarget;
    eng::Ref<eng::BoxCollider> magnetCollider;
    eng::Ref<eng::ParticleSystem> MagnetParticle;
    int blendShapeIndex = 0;
    eng::Ref<eng::BoxCollider> floorCollider;
    bool tweenCompleted = true;
    eng::Vec3 firstPartOffset{0, 0, 0};
    eng::GameObject m_Truck;
    bool inTrigger = false;
    int additionalCounter = 0;
    eng::Ref<LevelData> currentLevelData;
    eng::GameObject m_tutorialText;
    // The block layout of the finish character (child 0 of child 3 of the face's grandparent).
    eng::GameObject blockLayout;

    // --- The stack ---------------------------------------------------------------------
    void InitializeLevel(LevelData* levelData);
    void GrowSnake(eng::GameObject part, bool gravity);
    void RemoveBodyPart(int a, bool down, bool fly);
    void RemoveBodyParts(int a);
    void UpdateScore(int a);
    eng::Routine DestroyPart(eng::GameObject obj, float seconds);
    void ItemPricePopup(int a);
    void ChangePlayerHand();
    void GetBetterShape(int donutIndex);
    eng::Routine ChangeBetterShape(int index);
    void SlowSpeed(int speed);
    void NormalSpeed(int speed);
    void ResetSpeed();
    void ResetCameraTarget();
    void ResetScale(eng::GameObject objTemp);
    void ShowTutorialText(bool show);
    void StartMovement();
    // Parts in the stack, empty entries left out.
    int LivePartCount() const;

    // --- The player's own contacts, the unicorn and the revive -----------------------------
    void OnTriggerEnter(eng::Collider& other) override;
    void OnTriggerExit(eng::Collider& other) override;
    void UnicornHitted(eng::Vec3 spawnPosition);
    void BlastUnicorn(eng::GameObject unicorn);
    eng::Routine Revive();

    // --- Power-ups ---------------------------------------------------------------------------
    void StartMagnetRoutine();
    void StartShieldRoutine();
    eng::Routine ActivateMagnet();
    eng::Routine ActivateShield();
    void ShowMagnetImage();
    void ShowShieldImage();
    void UpdatePowerupsUI();

    // --- Finish line, selling, thieves (SnakeController_Finish.cpp) ------------------------
    void PassDonut(int index, eng::GameObject target);
    eng::Routine FadeShot(eng::GameObject objFade);
    eng::Routine ShotCanon(eng::GameObject Canon);
    void SellDonut(int index, eng::Vec3 direction);
    void GrabDonut(eng::GameObject part, eng::GameObject thief);
    void ReachFinishLine();
    void Dance();
    void Happy();
    void ShowScorePanel();

    // --- The eating finish (SnakeController_Eating.cpp) ------------------------------------
    void CompleteLevel();
    eng::Routine Level_Complete_Init();

    // --- Bars and stands (SnakeController_Bar.cpp) -------------------------------------------
    eng::Routine ConeToBar();
    void StartBar();
    void AddBarConeStand(eng::GameObject coin);
    void RemoveBarConeStand();
    eng::Routine BarToCone();
    eng::Routine PunchConeScale();

    // --- Truck finale and kids (SnakeController_Truck.cpp) -----------------------------------
    void StartTruck();
    eng::Routine Trucking();
    eng::Routine PassConeToKid(eng::GameObject kid);
    eng::Routine TruckLevelFinish(eng::GameObject kid);
    void AddMoreCones();

    // --- Engine events --------------------------------------------------------------------
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    const eng::MethodTable& Methods() const override;

private:
    void HoldFirstPart();
    void TrailParts(float dt);
    void UpdateProgressBar();
    eng::Routine GrowthPunch();
    eng::Routine ChangeHand(int index);
    eng::Routine HidePopup(eng::GameObject popup);
    eng::Routine JumpEnd();
    void HandleObstacle(eng::GameObject obstacle);
    void HandleFinishSlot(eng::GameObject slot);
    void HandleMagnetPickup(eng::GameObject pickup);
    void BreakObstacle(eng::GameObject obstacle, float destroyAfter);
    void ShowTruckCount();
    void PlaceIcons(bool otherActive);
    void PlayPowerupParticle();
    void MoveMagnetBox(float dz);
    void SetTouchDrag(bool enabled);
    void SetOwnTrigger(bool enabled);
    void PlaceIcon(eng::GameObject icon, float x, float y);
    void SetIconFill(eng::GameObject icon, float fill);
    void PlaceStartingPart();
    void ClearLevelLeftovers();
    void PlacePathCones();
    void AddPopupText(eng::GameObject popup, int a);
    eng::GameObject TakeTailPart();
    // The finish.
    eng::GameObject FinishBody() const;
    eng::GameObject FinishCharacter() const;
    void SetBodyBool(const char* name);
    void HideFinishHelpers();
    void PickHandFor(eng::GameObject character, eng::GameObject target);
    void SetMouth(float weight);
    void ShowCompleteLine();
    eng::Routine EatStack();
    eng::Routine ChewAndComplete();
    eng::GameObject ReleaseBox(eng::GameObject part);
    void FeedPart(eng::GameObject part, int i, int multiplier);
    void AddMultiplierBlock(int i, int multiplier);
    eng::Routine EmptyStackEnding();
    // The bar.
    int StandCount() const;
    void FollowStand(int index);
    // The truck.
    void TruckReward();
    void LoadIntoTruck(eng::GameObject part);
    void HitchTruck();
    void HandConeToKid(eng::GameObject kid, int i);
    void SetTruckCount(int n);

    // The player's motion, reached through the one gameplay manager as the run's other parts
    // do; the one on this object stands in when no manager is up (tools and tests).
    ::PlayerMovement* Movement() const;
    static GameManager* Manager();
    static int PriceOf(eng::GameObject part);
    static void CameraMinDistance(float d);
    static void CameraOffset(eng::Vec3 offset);
    static void CameraOffsetX(float x);
    static void CameraEndView(bool on);
    static void CameraTargets(eng::GameObject target);
    static void CameraLookAtCentre(bool on);
};
