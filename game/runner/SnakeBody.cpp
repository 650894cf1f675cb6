#include "game/runner/SnakeBody.h"
#include "game/camera/CameraShake.h"
#include "game/flow/Feedback.h"

#include "engine/components/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenSystem.h"
#include "game/flow/GameManager.h"
#include "game/runner/SnakeController.h"
#include "game/runner/TriggerScript.h"
#include "game/state/GameConstants.h"
#include "platform/Haptics.h"

namespace {
const std::string kUntagged = "Untagged";

void Untag(eng::GameObject obj) { obj.SetTag(kUntagged); }

bool IsGateTag(const std::string& tag) { return tag.find("Gate") != std::string::npos; }
}  // namespace

// --- Activation -------------------------------------------------------------------------------

// Every activation starts the part from the layer its template describes, so a part that is
// pooled or copied never carries the toppings of an earlier life into the next one.
void SnakeBody::OnEnable() {
    SetAnimatorEnabled(gameObject(), false);
    Player = GetWorld().FindObjectOfType<SnakeController>();
    if (IsConePart() && juiceParticle) particleMain = juiceParticle->main();
    donutLayer = DonutLayer(bottomJuice, middleJuice, topJuice, cream, choco_cream, biskut, roll,
                            sprinkles, freeze, cherry);
    InitializeReplace();
}

void SnakeBody::InitializeReplace() {
    if (!IsConePart()) return;
    m_cream.SetActive(donutLayer.hasCream);
    m_chocoCream.SetActive(donutLayer.hasChocoCream);
    m_biskut.SetActive(donutLayer.hasBiskut);
    m_roll.SetActive(donutLayer.hasRoll);
    m_sprinkles.SetActive(donutLayer.hasSprinkles);
    m_cherry.SetActive(donutLayer.hasCherry);
    m_cherry.SetLocalPosition({0, 0, 0.5f});
}

// --- The contact table ------------------------------------------------------------------------

// The rows are tested in a fixed order and the first that acts ends the handling. A packed
// part stops before thieves and gates: its box keeps it whole until the eating finish.
void SnakeBody::OnTriggerEnter(eng::Collider& other) {
    if (!is_attached) return;
    eng::GameObject obj = other.gameObject();
    const std::string tag = obj.Tag();  // a copy: the rows untag the object they read
    if (PickupContact(obj, tag) || HazardContact(obj, tag) || FinishContact(obj, tag)) return;
    if (is_packed) return;
    PackedSkippedContact(obj, tag);
}

// Rows 1 and 2: loose parts and cash.
bool SnakeBody::PickupContact(eng::GameObject other, const std::string& tag) {
    if (tag == "Coin") {
        feedback::PlayClip(&GameManager::s_stackAdd);
        if (auto* c = Controller()) c->GrowSnake(other, true);
        Untag(other);
        return true;
    }
    if (tag == "Cash") {
        Untag(other);
        feedback::Haptic(plat::HapticType::MediumImpact);
        SnakeController::m_cash += 2;
        if (auto* c = Controller()) {
            c->ItemPricePopup(2);
            c->UpdateScore(SnakeController::m_cash);
        }
        GetWorld().Destroy(other);
        return true;
    }
    return false;
}

// Rows 3 to 9: obstacles, the bar, teeth and the magnet.
bool SnakeBody::HazardContact(eng::GameObject other, const std::string& tag) {
    if (tag == "Obstacle") {
        if (!ShieldOn()) Cut();
        else if (other.NameContains("Cube")) SetAnimatorEnabled(other.Parent(), false);
        else BreakObstacle(other);
        return true;
    }
    // A part that already started the transfer lets the bar fall through to the later rows.
    if (tag == "Bar" && interactBar) {
        interactBar = false;
        Untag(other);
        if (auto* c = Controller()) c->StartCoroutine(c->ConeToBar(), "ConeToBar");
        return true;
    }
    if (tag == "Teeth") {
        if (ShieldOn()) {
            Untag(other);
        } else {
            if (auto* a = other.GetComponent<eng::Animator>()) a->SetBool("Eating", true);
            Cut();
        }
        return true;
    }
    if (tag == "Magnet") {
        TakeMagnet(other);
        return true;
    }
    return false;
}

// Rows 10 to 17: the finish, drops, selling, the shop, scoop stands and the truck.
bool SnakeBody::FinishContact(eng::GameObject other, const std::string& tag) {
    SnakeController* c = Controller();
    if (tag == "Finish") {
        feedback::Haptic(plat::HapticType::RigidImpact);
        Untag(other);
        if (c) c->PassDonut(IndexInStack(), other.Child(1));
        return true;
    }
    if (tag == "EndLine") {
        Untag(other);
        feedback::Haptic(plat::HapticType::MediumImpact);
        if (c) c->CompleteLevel();
        return true;
    }
    if (tag == "LevelEnd") {
        Untag(other);
        if (c) c->ReachFinishLine();
        return true;
    }
    // A drop acts once per fall and not at all under the shield; otherwise it falls through.
    if (tag == "Drop" && !once_gate && !ShieldOn()) {
        KillTweens();
        feedback::Haptic(plat::HapticType::RigidImpact);
        feedback::PlayClip(&GameManager::s_stackAdd);
        if (c) c->RemoveBodyPart(IndexInStack(), true, false);
        once_gate = true;
        return true;
    }
    if (tag == "Sell") {
        Sell(other);
        return true;
    }
    // The part stays listed in the stack: its entry reads as none once it is gone, and the
    // stack's readers skip such entries.
    if (tag == "Shop") {
        KillTweens();
        GetWorld().Destroy(gameObject());
        return true;
    }
    if (tag == "Scoop") {
        Untag(other);
        ScoopAnimator = other.GetComponent<eng::Animator>();
        if (ScoopAnimator) ScoopAnimator->SetBool("Ready", true);
        return true;
    }
    if (tag == "Truck") {
        Untag(other);
        GameManager* gm = GameManager::inst.Get();
        if (gm && gm->PlayerController) gm->PlayerController->StartTruck();
        return true;
    }
    return false;
}

// Rows 18 and 19, which a packed part never reaches.
bool SnakeBody::PackedSkippedContact(eng::GameObject other, const std::string& tag) {
    if (tag == "Thief") {
        KillTweens();
        feedback::Haptic(plat::HapticType::RigidImpact);
        feedback::PlayClip(&GameManager::s_thief);
        Untag(gameObject());
        Untag(other);
        is_attached = false;
        if (auto* col = gameObject().GetComponent<eng::Collider>()) col->SetEnabled(false);
        if (auto* c = Controller()) c->GrabDonut(gameObject(), other);
        return true;
    }
    if ((IsGateTag(tag) || tag == "Pack") && !once_gate) {
        if (auto* gate = other.GetComponent<TriggerScript>()) gate->AddLayer(gameObject());
        return true;
    }
    return false;
}

// Under the shield an obstacle falls apart: its pieces drop and the whole is gone a second
// later. The wait runs on this part, one per piece; a second destroy of the same object is
// harmless.
void SnakeBody::BreakObstacle(eng::GameObject obstacle) {
    Untag(obstacle);
    for (eng::GameObject piece : obstacle.Children()) {
        if (auto* body = piece.GetComponent<eng::Rigidbody>()) body->isKinematic = false;
        StartCoroutine(DestroyPart(obstacle), "DestroyPart");
    }
}

// With a rewarded ad ready the magnet is paid for by watching it: the run waits until the
// reward comes. Without a game manager to show the ad, the magnet is simply given.
void SnakeBody::TakeMagnet(eng::GameObject magnet) {
    feedback::Haptic(plat::HapticType::RigidImpact);
    magnet.SetActive(false);
    GameManager* gm = GameManager::inst.Get();
    const bool adReady = GameConstants::isMaxRewardedAdReady || GameConstants::isAdmobRewardedAdReady;
    if (!adReady || !gm) {
        if (auto* c = Controller()) c->StartMagnetRoutine();
        return;
    }
    GameConstants::revive = false;
    GameConstants::magnetAd = true;
    GameConstants::IsPlayerMoving = false;
    eng::Ref<SnakeController> player = Player;
    gm->ShowRewardedAds([player] {
        if (player) player->StartMagnetRoutine();
        GameConstants::IsPlayerMoving = true;
    });
}

void SnakeBody::Sell(eng::GameObject sellPoint) {
    KillTweens();
    Untag(gameObject());
    is_attached = false;
    if (auto* col = gameObject().GetComponent<eng::Collider>()) col->SetEnabled(false);
    const eng::Vec3 direction = sellPoint.Child(0).Position() - sellPoint.Position();
    if (auto* c = Controller()) c->SellDonut(IndexInStack(), direction);
    feedback::Shake(&CameraShake::LittleShake);
}

// Obstacles and teeth throw the part up and off the stack.
void SnakeBody::Cut() {
    feedback::PlayClip(&GameManager::s_knifeCut);
    if (auto* c = Controller()) c->RemoveBodyPart(IndexInStack(), false, false);
    feedback::Shake(&CameraShake::LittleShake);
}

// Leaving a gate puts the part back on the track's level and opens it to the next gate.
void SnakeBody::OnTriggerExit(eng::Collider& other) {
    if (!IsGateTag(other.gameObject().Tag())) return;
    eng::GameObject self = gameObject();
    const eng::Vec3 p = self.Position();
    self.SetPosition({p.x, 0, p.z});
    once_gate = false;
}

// --- Small operations -------------------------------------------------------------------------

void SnakeBody::ResetScale(eng::GameObject t) { t.SetLocalScale({1, 1, 1}); }

void SnakeBody::StopTween() {
    KillTweens();
    gameObject().SetLocalScale({1, 0.8f, 1});
}

eng::Routine SnakeBody::DestroyPart(eng::GameObject o) {
    co_await eng::Wait(1.0f);
    GetWorld().Destroy(o);
}

const eng::MethodTable& SnakeBody::Methods() const {
    using S = SnakeBody;
    static const eng::MethodTable t{
        eng::Method<S>("InitializeReplace", &S::InitializeReplace),
        eng::Method<S>("ConeToPopsicle", &S::ConeToPopsicle),
        eng::Method<S>("BetterItem", &S::BetterItem),
        eng::Method<S>("AddScoop", &S::AddScoop),
        eng::Method<S>("AddCream", &S::AddCream),
        eng::Method<S>("AddChocoCream", &S::AddChocoCream),
        eng::Method<S>("AddCherry", &S::AddCherry),
        eng::Method<S>("AddBiskut", &S::AddBiskut),
        eng::Method<S>("AddRoll", &S::AddRoll),
        eng::Method<S>("AddSprinkles", &S::AddSprinkles),
        eng::Method<S>("Freeze", &S::Freeze),
        eng::Method<S>("Fan", &S::Fan),
        eng::Method<S>("SetToppingTransform", &S::SetToppingTransform),
        eng::Method<S>("StopTween", &S::StopTween),
    };
    return t;
}

// --- Helpers ----------------------------------------------------------------------------------

SnakeController* SnakeBody::Controller() const { return Player.Get(); }

// The part's position in the stack, or -1 when it is not listed (the stack then ignores it).
int SnakeBody::IndexInStack() const {
    const SnakeController* c = Controller();
    if (!c) return -1;
    const eng::GameObject self = gameObject();
    for (std::size_t i = 0; i < c->BodyParts.size(); ++i)
        if (c->BodyParts[i] == self) return static_cast<int>(i);
    return -1;
}

bool SnakeBody::IsConePart() const { return gameObject().NameContains("Cone"); }

bool SnakeBody::ShieldOn() const {
    const SnakeController* c = Controller();
    return c && c->isShieldActive;
}

void SnakeBody::KillTweens() { GetWorld().Tweens().Kill(gameObject()); }

void SnakeBody::SetAnimatorEnabled(eng::GameObject obj, bool enabled) const {
    if (auto* a = obj.GetComponent<eng::Animator>()) a->SetEnabled(enabled);
}

eng::MaterialRef SnakeBody::DonutMaterial(int index) const {
    const GameManager* gm = GameManager::inst.Get();
    if (!gm || index < 0 || index >= static_cast<int>(gm->donutMaterials.size())) return nullptr;
    return gm->donutMaterials[static_cast<std::size_t>(index)];
}
