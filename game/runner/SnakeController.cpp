// The stack: the hand and the first part, the trailing, adding and knocking off parts, the cash
// label, the price popups, the growth punch, the better shape and the speed helpers.
#include "game/runner/SnakeController.h"
#include "game/flow/Feedback.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Text3D.h"
#include "game/flow/GameManager.h"
#include "game/runner/ObjectPool.h"
#include "game/runner/PlayerMovement.h"
#include "game/runner/SnakeBody.h"
#include "game/state/GameConstants.h"
#include "platform/Haptics.h"

// Keeps the list BodyParts in step with the player and with the money. Index 0 is held in the hand
// on each Update, while the later entries trail through the recorded player positions on the fixed
// step. Gaining or losing a part changes the static m_cash by that part's m_price, then refreshes
// the label and raises a popup; SnakeBody::Earn adds topping money to the same m_cash. Entries can
// turn null while still listed, so code that walks the list tests them first. Holding and trailing
// wait for GameConstants::IsPlayerMoving, which StartMovement sets.
int SnakeController::m_cash = 1;
// Spacing along z for each place in the stack: TrailParts aims part i at i x donutGap beyond its
// history entry, so part 2 aims 5 units further on.
float SnakeController::donutGap = 2.5f;

namespace {
const eng::Color kLossColor{1, 0, 0, 1};
const eng::Color kGainColor{0, 1, 0.0509f, 1};
}  // namespace

const eng::MethodTable& SnakeController::Methods() const {
    using S = SnakeController;
    // Built once, on the first call. The names are plain strings, so renaming a method in code
    // does not change the name it is listed under.
    static const eng::MethodTable t{
        eng::Method<S>("ResetSpeed", &S::ResetSpeed),
        eng::Method<S>("ActivateMagnet", &S::ActivateMagnet),
        eng::Method<S>("ActivateShield", &S::ActivateShield),
        eng::Method<S>("StartMovement", &S::StartMovement),
        eng::Method<S>("ChangePlayerHand", &S::ChangePlayerHand),
        eng::Method<S>("GetBetterShape", &S::GetBetterShape),
        eng::Method<S>("Trucking", &S::Trucking),
        eng::Method<S>("AddMoreCones", &S::AddMoreCones),
        eng::Method<S>("StartBar", &S::StartBar),
        eng::Method<S>("Dance", &S::Dance),
        eng::Method<S>("Happy", &S::Happy),
        eng::Method<S>("ShowScorePanel", &S::ShowScorePanel),
    };
    return t;
}

GameManager* SnakeController::Manager() { return GameManager::inst.Get(); }

::PlayerMovement* SnakeController::Movement() const {
    // The movement named by the game manager wins; the component on this object is the fallback.
    // The result can still be null, so callers test it.
    if (GameManager* gm = Manager())
        if (::PlayerMovement* m = gm->PlayerMovement.Get()) return m;
    return gameObject().GetComponent<::PlayerMovement>();
}

int SnakeController::PriceOf(eng::GameObject part) {
    // A null entry or an object without a SnakeBody is worth 0, which lets the cash sums run
    // without a test of their own.
    SnakeBody* body = part ? part.GetComponent<SnakeBody>() : nullptr;
    return body ? body->m_price : 0;
}

// --- Engine events ---------------------------------------------------------------------------

void SnakeController::Start() { UpdateScore(m_cash); }

void SnakeController::Update() {
    if (GameConstants::IsPlayerMoving) HoldFirstPart();
}

void SnakeController::FixedUpdate() { TrailParts(GetWorld().GetTime().fixedDeltaTime); }

// Part 0 rides in the hand: it takes the player's x and z (its own height is kept) and the
// hand sits just behind and above it.
void SnakeController::HoldFirstPart() {
    eng::GameObject self = gameObject();
    // With no parts the hand goes back to its rest place; a null first entry instead leaves the
    // hand where it was.
    if (BodyParts.empty()) {
        handObj.SetLocalPosition(eng::Vec3::Zero());
        return;
    }
    eng::GameObject first = BodyParts.front();
    if (!first) return;
    eng::Vec3 p = self.Position();
    handParent.SetRotation(self.Rotation());
    eng::Vec3 own = first.Position();
    first.SetPosition({p.x + firstPartOffset.x, own.y + firstPartOffset.y, p.z + firstPartOffset.z});
    // Read again after the move: the hand takes its height and depth from the part's new position
    // but its x from the player, so the part has to be placed first.
    eng::Vec3 held = first.Position();
    handObj.SetPosition({p.x + 0.1f, held.y + 0.45f, held.z - 1.65f});
    first.Child(0).SetRotation(self.Rotation());
}

void SnakeController::UpdateProgressBar() {
    GameManager* gm = Manager();
    if (!gm || !gm->levelMenuBar) return;
    // The bar is full 60 units before the end of the floor: with a length of 260, z = 100 gives
    // 0.5.
    float progress = gameObject().Position().z / (maxFloorLength - 60);
    gm->levelMenuBar->SetFillAmount(progress);
}

// Every part but the first trails the player through the history of its positions: part i
// reads the entry i x Gap steps back, steers its x towards the part ahead of it and turns its
// body towards the player's heading.
void SnakeController::TrailParts(float dt) {
    // Runs ahead of the early return, so the bar follows the player even while the stack is not
    // trailing.
    UpdateProgressBar();
    if (!GameConstants::IsPlayerMoving || GameConstants::isTrucking) return;

    eng::GameObject self = gameObject();
    const eng::Vec3 player = self.Position();
    const eng::Quat heading = self.Rotation();
    PositionsHistory.PushFront(player);
    if (GameConstants::Instance().moveCamera == 1) CameraOffsetX(player.x * 3);

    ::PlayerMovement* movement = Movement();
    const float steer = movement ? movement->steerSensitivity : 0.0f;
    const float speed = movement ? movement->bodySpeed : 0.0f;
    // Clamped to 0..1 so that a long step or a high sensitivity can bring x and rotation onto
    // their goal but not past it.
    const float t = std::clamp(dt * steer, 0.0f, 1.0f);
    // The push above leaves at least one entry, so this does not wrap below zero. It is the
    // highest index, which holds the oldest position; a short history is read there instead of out
    // of range. With Gap 5, part 3 wants entry 15, but with 8 entries stored it reads entry 7.
    const std::size_t newest = PositionsHistory.Count() - 1;

    // Goes from tail to front, so each part steers towards where the part ahead stood before this
    // step, which makes a sideways move ripple down the stack. The index is unsigned: for an empty
    // list size() - 1 wraps to a huge value, and the test against size() ends the loop at once.
    for (std::size_t i = BodyParts.size() - 1; i >= 1 && i < BodyParts.size(); --i) {
        eng::GameObject part = BodyParts[i];
        if (!part) continue;
        std::size_t back = std::min(i * static_cast<std::size_t>(std::max(Gap, 0)), newest);
        eng::Vec3 h = PositionsHistory[back];
        float refX = player.x;
        // On the bar every trailing part steers straight to the player's x instead of following
        // its neighbour.
        if (!GameConstants::onBar) {
            // The part ahead; an empty entry is skipped, and with none ahead the player leads.
            for (std::size_t j = i; j-- > 0;)
                if (BodyParts[j]) {
                    refX = BodyParts[j].Position().x;
                    break;
                }
        }
        eng::Vec3 p = part.Position();
        p.x += (refX - p.x) * t;
        eng::GameObject body = part.Child(0);
        body.SetRotation(eng::Nlerp(body.Rotation(), heading, t));
        // The goal is h.z + donutGap x i, and the part covers a share speed x dt of the distance.
        // For part 2 with h.z = 98 the goal is 103; from p.z = 100 with speed 10 and dt 0.02 it
        // moves 0.6, to 100.6.
        p.z += (h.z - p.z + donutGap * static_cast<float>(i)) * speed * dt;
        part.SetPosition(p);
    }

    // The rotation is read once and handed to the first child of every path cone, so they all turn
    // in unison.
    if (count > 0) {
        eng::Quat r = rotationObj.Rotation();
        for (eng::GameObject cone : pathCones.Children()) cone.Child(0).SetLocalRotation(r);
    }
}

// --- Adding and removing parts -------------------------------------------------------------

void SnakeController::GrowSnake(eng::GameObject part, bool gravity) {
    if (!part) return;
    feedback::Haptic(plat::HapticType::MediumImpact);
    // The part must not be in the list already: nothing here looks for it, and its price would be
    // counted a second time.
    BodyParts.push_back(part);
    if (auto* rb = part.GetComponent<eng::Rigidbody>()) rb->useGravity = gravity;
    if (auto* body = part.GetComponent<SnakeBody>()) body->is_attached = true;
    int price = PriceOf(part);
    m_cash += price;
    UpdateScore(m_cash);
    part.SetParent(m_BodyParts);
    part.SetRotation(eng::Quat::Identity());
    // tweenCompleted lets in one GrowthPunch at a time. It is cleared before the coroutine starts
    // and set again at its end, so parts added in between start no second run.
    if (tweenCompleted) {
        tweenCompleted = false;
        StartCoroutine(GrowthPunch());
    }
    ItemPricePopup(price);
    MoveMagnetBox(1.5f);
}

// One punch at a time runs down the stack from the tail; parts added meanwhile wait for the
// next one, parts removed meanwhile are skipped.
eng::Routine SnakeController::GrowthPunch() {
    auto& tweens = GetWorld().Tweens();
    for (int i = static_cast<int>(BodyParts.size()) - 1; i >= 1; --i) {
        // The list can shrink during each wait, so the index is checked against the current size.
        // A skipped index costs no wait. With four parts, indices 3, 2 and 1 are punched 0.1 s
        // apart and the player object follows.
        if (i >= static_cast<int>(BodyParts.size()) || !BodyParts[static_cast<std::size_t>(i)]) continue;
        tweens.PunchScale(BodyParts[static_cast<std::size_t>(i)], eng::Vec3::All(0.5f), 1.0f);
        co_await eng::Wait(0.1f);
    }
    tweens.PunchScale(gameObject(), eng::Vec3::All(0.7f), 0.5f);
    tweenCompleted = true;
    co_await eng::NextFrame();
}

// Takes one part out from any place in the stack. With neither flag it is kicked upwards, with fly
// it is thrown sideways, and with down alone it simply drops. An index out of range, such as -1,
// changes nothing beyond the haptic.
void SnakeController::RemoveBodyPart(int a, bool down, bool fly) {
    feedback::Haptic(plat::HapticType::MediumImpact);
    if (a < 0 || a > static_cast<int>(BodyParts.size()) - 1) return;
    auto at = BodyParts.begin() + a;
    eng::GameObject part = *at;
    if (!part) {
        // A null entry has no price to take back, so it leaves without a popup or a change of
        // cash.
        BodyParts.erase(at);
        return;
    }
    part.SetParent({});
    auto* rb = part.GetComponent<eng::Rigidbody>();
    if (rb) {
        rb->isKinematic = false;
        rb->useGravity = true;
    }
    // With its collider off, the falling part touches nothing more during the 0.2 s before it is
    // destroyed.
    if (auto* col = part.GetComponent<eng::Collider>()) col->SetEnabled(false);
    if (rb && !down && !fly) rb->AddForce(eng::Vec3::Up() * 10, eng::ForceMode::Impulse);
    if (rb && fly) rb->AddForce({-10, 5, 0}, eng::ForceMode::Impulse);

    int price = PriceOf(part);
    m_cash -= price;
    ItemPricePopup(-std::abs(price));
    UpdateScore(m_cash);
    StartCoroutine(DestroyPart(part, 0.2f));
    // Later parts move up one index, so on the next fixed step they aim for the place of the part
    // that was ahead of them.
    BodyParts.erase(BodyParts.begin() + a);
    MoveMagnetBox(-1.5f);
}

// The tail parts fly ahead of the player and land on the track. They keep the tag they carry
// in the stack ("Untagged"): tagged "Coin" they would be collected again by the player's own
// volume on the very next step, since they start from the player's position.
void SnakeController::RemoveBodyParts(int a) {
    // A negative count is ignored; zero throws nothing but still gives the haptic and a popup.
    if (a < 0) return;
    feedback::Haptic(plat::HapticType::Warning);
    eng::GameObject self = gameObject();
    int sum = 0;
    for (int thrown = 0; thrown < a && !BodyParts.empty();) {
        eng::GameObject part = BodyParts.back();
        if (!part) {
            // A destroyed tail entry is dropped and counts for nothing: the a parts thrown are
            // a live parts (or all there are), never fewer because of a hole at the tail.
            BodyParts.pop_back();
            continue;
        }
        ++thrown;
        part.SetActive(true);
        part.SetPosition(self.Position());
        part.SetLocalScale(eng::Vec3::One());
        if (auto* rb = part.GetComponent<eng::Rigidbody>()) {
            rb->isKinematic = true;
            rb->useGravity = true;
        }
        if (auto* col = part.GetComponent<eng::Collider>()) col->SetEnabled(true);
        // Unlike RemoveBodyPart, this does not destroy the part: it stays in the world, detached,
        // with its collider on.
        if (auto* body = part.GetComponent<SnakeBody>()) body->is_attached = false;
        eng::Vec3 p = part.Position();
        float d = static_cast<float>(GetWorld().Rng().Range(20, 25));
        GetWorld().Tweens().Move(part, {p.x, 0.4f, p.z + d}, 0.6f);
        int price = PriceOf(part);
        m_cash -= price;
        UpdateScore(m_cash);
        sum += price;
        MoveMagnetBox(-0.3f);
        BodyParts.pop_back();
    }
    // One popup covers the whole throw, though the label was refreshed for each part: prices 3, 1
    // and 5 show as a single -$9.
    ItemPricePopup(sum >= 0 ? -sum : sum);
    ShowTruckCount();
}

eng::Routine SnakeController::DestroyPart(eng::GameObject obj, float seconds) {
    co_await eng::Wait(seconds);
    // The object may have been destroyed by something else during the wait.
    if (obj) GetWorld().Destroy(obj);
}

void SnakeController::MoveMagnetBox(float dz) {
    if (eng::BoxCollider* box = magnetCollider.Get()) box->SetCenter(box->Center() + eng::Vec3{0, 0, dz});
}

int SnakeController::LivePartCount() const {
    // Null entries are left out, so the count can be lower than BodyParts.size().
    return static_cast<int>(std::count_if(BodyParts.begin(), BodyParts.end(),
                                          [](eng::GameObject p) { return static_cast<bool>(p); }));
}

void SnakeController::ShowTruckCount() {
    if (!m_Truck) return;
    if (auto* text = m_Truck.Child(1).GetComponent<eng::Text3D>())
        text->SetText(std::to_string(LivePartCount()));
}

// --- Cash label and price popups -------------------------------------------------------------

void SnakeController::UpdateScore(int a) {
    eng::Text* label = m_cashText.Get();
    if (!label) return;
    label->SetText(a < 0 ? std::string("$0") : "$" + std::to_string(a));
    GetWorld().Tweens().PunchScale(label->gameObject(), eng::Vec3::One(), 0.5f);
}

void SnakeController::ItemPricePopup(int a) {
    ObjectPool* pool = ObjectPool::SharedInstance.Get();
    eng::GameObject popup = pool ? pool->GetPooledObject() : eng::GameObject{};
    // Without a pool or a free popup the message is dropped; the cash does not depend on it.
    if (!popup) return;
    popup.SetParent(canvasObj);
    popup.SetPosition(canvasObj.Child(0).Position());
    popup.SetActive(true);
    AddPopupText(popup, a);
    eng::Vec3 p = popup.Position();
    float rise = static_cast<float>(GetWorld().Rng().Range(2, 7));
    GetWorld().Tweens().Move(popup, {p.x, p.y + rise, p.z}, 1.0f);
    // HidePopup waits 1 s, the same time as the rise, so the popup disappears as it reaches the
    // top.
    StartCoroutine(HidePopup(popup));
}

void SnakeController::AddPopupText(eng::GameObject popup, int a) {
    auto* text = popup.Child(0).GetComponent<eng::Text>();
    if (!text) return;
    text->color = a < 0 ? kLossColor : kGainColor;
    // Widened before the sign is flipped, because the lowest int has no positive counterpart in
    // int. Zero counts as a gain and reads "+$0".
    text->SetText(a < 0 ? "-$" + std::to_string(-static_cast<long long>(a)) : "+$" + std::to_string(a));
}

// Deactivating the popup hands it back to the pool.
eng::Routine SnakeController::HidePopup(eng::GameObject popup) {
    co_await eng::Wait(1.0f);
    if (popup) popup.SetActive(false);
}

// --- Better shape ------------------------------------------------------------------------------

void SnakeController::GetBetterShape(int donutIndex) { StartCoroutine(ChangeBetterShape(donutIndex)); }

eng::Routine SnakeController::ChangeBetterShape(int index) {
    // The swap waits for the end of the frame, so the caller's work on the current parts is
    // finished before they are replaced.
    co_await eng::EndOfFrame();
    if (index < 0 || index >= static_cast<int>(changeTemplates.size())) co_return;
    eng::GameObject shape = changeTemplates[static_cast<std::size_t>(index)];
    if (!shape) co_return;
    // Entries are taken by reference so that each copy lands at the same index and the order of
    // the stack is kept. There is no wait inside the loop, so no other coroutine can resize the
    // list under that reference. Null and inactive entries stay as they are.
    for (eng::GameObject& entry : BodyParts) {
        if (!entry || !entry.ActiveInHierarchy()) continue;
        eng::GameObject copy = GetWorld().Instantiate(shape, entry.Parent());
        copy.SetTag("Untagged");
        copy.SetPosition(entry.Position());
        if (auto* body = copy.GetComponent<SnakeBody>()) {
            // Dresses the copy and raises its own m_price by 12, three for each of four scoops;
            // m_cash is not touched.
            body->BetterItem();
            body->is_attached = true;
        }
        GetWorld().Destroy(entry);
        entry = copy;
    }
}

// --- Speed, camera target, scale, tutorial text, run start --------------------------------------

void SnakeController::SlowSpeed(int speed) {
    // SnakeBody passes 12 here when a topping is added. The value stays until another call sets
    // the speed.
    if (::PlayerMovement* m = Movement()) m->playerSpeed = static_cast<float>(speed);
}

void SnakeController::NormalSpeed(int speed) {
    if (::PlayerMovement* m = Movement()) m->playerSpeed = static_cast<float>(speed);
}

void SnakeController::ResetSpeed() {
    if (::PlayerMovement* m = Movement()) m->playerSpeed = 30;
    // The shared maximum goes back to 30 even when there is no movement component to reset.
    GameConstants::maxPlayerSpeed = 30;
}

void SnakeController::ResetCameraTarget() {
    eng::GameObject target = gameObject().Child(0);
    // Puts the target right on the player before the camera is pointed at it with its distance and
    // offset.
    target.SetLocalPosition(eng::Vec3::Zero());
    CameraTargets(target);
    CameraMinDistance(6);
    CameraOffset({0, 11, -9});
}

void SnakeController::ResetScale(eng::GameObject objTemp) { objTemp.SetLocalScale(eng::Vec3::One()); }

void SnakeController::ShowTutorialText(bool show) { m_tutorialText.SetActive(show); }

void SnakeController::StartMovement() {
    // This flag opens both HoldFirstPart and TrailParts. A magnet or shield already received then
    // starts its routine along with the run.
    GameConstants::IsPlayerMoving = true;
    if (GameManager* gm = Manager()) gm->OnLevelStarted();
    if (GameConstants::magnetRecieved) StartMagnetRoutine();
    if (GameConstants::shieldRecieved) StartShieldRoutine();
}
