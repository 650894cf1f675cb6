// The stack's reset for a freshly loaded level template, and the hand look.
#include <string>

#include "engine/components/MeshRenderer.h"
#include "engine/components/PathFollower.h"
#include "engine/components/SkinnedMeshRenderer.h"
#include "engine/components/TrailRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"
#include "game/runner/LevelData.h"
#include "game/runner/ObjectPool.h"
#include "game/runner/SnakeController.h"
#include "game/state/GameConstants.h"
#include "game/state/PrefKeys.h"

namespace {
// An object without a RectTransform is left where it is.
void SetAnchored(eng::GameObject o, eng::Vec2 p) {
    if (auto* rt = o.GetComponent<eng::RectTransform>()) rt->SetAnchoredPosition(p);
}
// Only the children go; the holder stays, ready to be filled again.
void DestroyChildren(eng::World& world, eng::GameObject holder) {
    for (eng::GameObject child : holder.Children()) world.Destroy(child);
}
}  // namespace

// Null data leaves the previous level's state untouched. Otherwise the order matters: the fields
// are bound to the new level first, because ClearLevelLeftovers empties blockLayout and
// PlacePathCones reads currentLevelData.
void SnakeController::InitializeLevel(LevelData* levelData) {
    if (!levelData) return;
    currentLevelData = levelData;
    // PassConeToKid offers more cones while this is 0 and ends the level on a later shortage, so
    // the reset gives each level one offer.
    additionalCounter = 0;
    m_cash = 1;
    UpdateScore(1);
    xCount = 1;

    floorCollider = levelData->floorCollider;
    // The limit lies 5 units past the floor's far z edge: a floor ending at z = 200 gives 205.
    // Without a collider the previous limit stays.
    if (eng::BoxCollider* floor = floorCollider.Get()) maxFloorLength = floor->Bounds().Max().z + 5;

    // The label sits two levels below its world-space canvas: text, frame, canvas.
    eng::GameObject label = m_cashText.gameObject();
    canvasObj = label.Parent().Parent();
    SetAnchored(canvasObj, {1, 1});
    canvasObj.SetLocalScale(eng::Vec3::One());
    canvasObj.SetRotation(eng::Quat::Identity());
    SetAnchored(label.Parent(), {-3, 0});

    m_Truck = levelData->truck;
    // Child 1 carries the load count; Trucking shows it again once the first part is in.
    m_Truck.Child(1).SetActive(false);

    GameConstants::IsPlayerMoving = false;
    // StartMagnetRoutine and StartShieldRoutine do nothing while their flag is set, so a stale
    // flag would block the next power-up.
    finishlineCrossed = gateCrossed = isMagnetic = isShieldActive = false;
    donutGap = 2.5f;

    // The finish character: its face, and around its grandparent the finish camera target
    // (child 2) and the block layout (child 0 of child 3).
    m_Face = levelData->face;
    m_FaceSkin = m_Face.GetComponent<eng::SkinnedMeshRenderer>();
    eng::GameObject stage = m_Face.Parent().Parent();
    stage.Child(2).SetActive(false);
    m_Face.Child(0).SetActive(false);
    camTarget = stage.Child(2);
    // This must be bound before ClearLevelLeftovers runs, or the blocks of the previous layout
    // would be cleared instead.
    blockLayout = stage.Child(3).Child(0);
    blendShapeIndex = 0;

    donuts = levelData->allItems;
    MagnetImg.SetActive(false);
    ShieldImg.SetActive(false);
    magnetCollider = MagnetObject.GetComponent<eng::BoxCollider>();
    if (eng::BoxCollider* box = magnetCollider.Get()) {
        // The pull zone is centred 6 units along local z and stays off until ActivateMagnet
        // enables it for its countdown.
        box->SetCenter({0, 0, 6});
        box->SetEnabled(false);
    }
    mouth = levelData->mouth;

    ClearLevelLeftovers();
    PlaceStartingPart();
    PlacePathCones();
}

// Whatever an earlier run left behind: truck copies on the player, the stack, handed-over and
// finish blocks, and the parts the run spawned.
void SnakeController::ClearLevelLeftovers() {
    eng::World& world = GetWorld();
    eng::GameObject self = gameObject();
    std::vector<eng::GameObject> children = self.Children();
    // Child 0 is kept whatever its name. HitchTruck parents the truck to the player, which is how
    // a truck comes to be among these children.
    for (std::size_t i = 1; i < children.size(); ++i)
        if (children[i].NameContains("Truck")) world.Destroy(children[i]);

    // The list is emptied along with the objects, so no entry is left pointing at a destroyed
    // part.
    BodyParts.clear();
    DestroyChildren(world, m_BodyParts);
    DestroyChildren(world, passedDonuts);
    DestroyChildren(world, blockLayout);
    // The emptied holder is brought back to the player's current pose.
    m_BodyParts.SetPositionAndRotation(self.Position(), self.Rotation());
    m_cashText.gameObject().Parent().SetActive(true);
}

// Returns the camera to the running view, undoing the end view set by TruckReward, then refills
// the pool and places the first part. The pool and the manager are each skipped when absent.
void SnakeController::PlaceStartingPart() {
    CameraMinDistance(6);
    CameraEndView(false);
    if (ObjectPool* pool = ObjectPool::SharedInstance.Get()) pool->PoolObjects();
    if (GameManager* gm = Manager()) gm->PlaceStartingDonut();
    // An entry may already be gone, so each is tested before it is destroyed.
    for (eng::GameObject spawned : tempDonuts)
        if (spawned) GetWorld().Destroy(spawned);
    tempDonuts.clear();
    m_tutorialText.SetActive(false);
    handObj.SetActive(true);
}

void SnakeController::PlacePathCones() {
    LevelData* level = currentLevelData.Get();
    // Without a level or a path the cones keep their old place and path.
    if (!level || !level->path) return;
    eng::Vec3 start = level->startPathPoint.Position();
    for (eng::GameObject cone : pathCones.Children()) {
        // All cones begin at the same point; one without a PathFollower is moved there but gets no
        // path.
        cone.SetPosition(start);
        if (auto* follower = cone.GetComponent<eng::PathFollower>()) follower->SetPath(level->path.Get());
    }
}

// --- Hand look --------------------------------------------------------------------------------

void SnakeController::ChangePlayerHand() { StartCoroutine(ChangeHand(PrefKeys::Get(PrefKeys::Hand))); }

// The same index is looked up in three separate lists. Outside a list's range it yields null and
// that piece keeps its material: with three hand materials, index 3 or -1 leaves the hand
// unchanged.
eng::Routine SnakeController::ChangeHand(int index) {
    auto pick = [index](const std::vector<eng::MaterialRef>& list) -> eng::MaterialRef {
        return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)] : nullptr;
    };
    if (eng::MaterialRef m = pick(handMaterial)) {
        // The skinned renderer is tried only when there is no plain mesh renderer.
        if (auto* mesh = handObj.GetComponent<eng::MeshRenderer>()) mesh->SetMaterial(m);
        else if (auto* skin = handObj.GetComponent<eng::SkinnedMeshRenderer>()) skin->SetMaterial(m);
    }
    if (eng::MaterialRef m = pick(handBackMaterial))
        if (auto* mesh = handBack.GetComponent<eng::MeshRenderer>()) mesh->SetMaterial(m);
    if (eng::MaterialRef m = pick(handTrailMaterial))
        if (auto* trail = handBack.GetComponent<eng::TrailRenderer>()) trail->SetMaterial(m);
    // The materials are already set by now; this wait only delays the routine's end.
    co_await eng::EndOfFrame();
}
