// The finish stations, selling, thieves, the better-shape offer and the finish character's
// reactions.
#include "engine/components/Animator.h"
#include "engine/components/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenSystem.h"
#include "game/flow/Feedback.h"
#include "game/flow/GameManager.h"
#include "game/runner/FinishCalls.h"
#include "game/runner/PlayerMovement.h"
#include "game/runner/SnakeController.h"
#include "game/state/GameConstants.h"
#include "platform/Haptics.h"

namespace {
void PlayParticleOn(eng::GameObject o) {
    if (auto* fx = o.GetComponent<eng::ParticleSystem>()) fx->Play();
}
}  // namespace

// The character's body carries the finish animator; its grandparent is the whole character.
eng::GameObject SnakeController::FinishBody() const { return m_Face.Parent(); }
eng::GameObject SnakeController::FinishCharacter() const { return m_Face.Parent().Parent(); }

void SnakeController::SetBodyBool(const char* name) {
    if (auto* anim = FinishBody().GetComponent<eng::Animator>()) anim->SetBool(name, true);
}

void SnakeController::HideFinishHelpers() {
    MagnetImg.SetActive(false);
    ShieldImg.SetActive(false);
    if (eng::BoxCollider* box = magnetCollider.Get()) box->SetEnabled(false);
}

// --- Handing over at a finish station ---------------------------------------------------------

void SnakeController::PassDonut(int index, eng::GameObject target) {
    SetBodyBool("End");
    target.SetTag("Untagged");
    HideFinishHelpers();
    SetTouchDrag(false);
    if (xCount == 1) {
        CameraMinDistance(15);
        CameraOffset({0, 18, -15});
        GetWorld().Tweens().MoveX(gameObject(), 0, 0.05f);
    }
    eng::GameObject station = target.Parent();
    StartCoroutine(FadeShot(station.Child(3)));
    StartCoroutine(ShotCanon(station.Child(4)));
    if (index < 0 || index >= static_cast<int>(BodyParts.size())) return;

    eng::GameObject part = BodyParts[static_cast<std::size_t>(index)];
    BodyParts.erase(BodyParts.begin() + index);
    if (!part) return;  // a destroyed entry is dropped and pays nothing
    eng::GameObject character = station.Child(2);
    if (auto* anim = character.GetComponent<eng::Animator>()) anim->SetTrigger("GetDonut");
    PickHandFor(character, target);
    if (auto* rb = part.GetComponent<eng::Rigidbody>()) rb->useGravity = false;
    if (auto* col = part.GetComponent<eng::Collider>()) col->SetEnabled(false);
    GetWorld().Tweens().Move(part, target.Position(), 1.0f);

    const int price = PriceOf(part);
    m_cash += price;
    UpdateScore(m_cash);
    ItemPricePopup(price);
    feedback::PlayClip(&GameManager::s_stackAdd);
    xCount += 1;
}

// The landing point rides in the character's hand: every active "Hand" of the character's
// tree but its very last transform takes it in turn, so the last such hand keeps it.
void SnakeController::PickHandFor(eng::GameObject character, eng::GameObject target) {
    std::vector<eng::GameObject> active;
    character.Walk([&](eng::GameObject o) { active.push_back(o); }, false);
    if (!active.empty()) active.pop_back();
    for (eng::GameObject o : active)
        if (o.CompareTag("Hand")) target.SetParent(o);
}

eng::Routine SnakeController::FadeShot(eng::GameObject objFade) {
    co_await eng::Wait(0.05f);
    objFade.SetActive(true);
    co_await eng::Wait(0.05f);
    objFade.SetActive(false);
}

eng::Routine SnakeController::ShotCanon(eng::GameObject Canon) {
    PlayParticleOn(Canon.Child(0));
    GetWorld().Tweens().PunchScale(Canon, eng::Vec3::All(0.4f), 0.5f);
    co_await eng::NextFrame();
}

// --- Selling and thieves ------------------------------------------------------------------------

void SnakeController::SellDonut(int index, eng::Vec3 direction) {
    // Only a listed part can be sold; anything else would pay for a part the stack never had.
    if (index < 0 || index >= static_cast<int>(BodyParts.size())) return;
    eng::GameObject part = BodyParts[static_cast<std::size_t>(index)];
    feedback::PlayClip(&GameManager::s_pass);
    feedback::Haptic(plat::HapticType::MediumImpact);
    part.SetParent({});
    if (auto* rb = part.GetComponent<eng::Rigidbody>()) {
        rb->isKinematic = false;
        rb->useGravity = false;
        rb->AddForce(direction * 3.5f, eng::ForceMode::Impulse);
    }
    if (auto* col = part.GetComponent<eng::Collider>()) col->SetEnabled(false);

    const int price = PriceOf(part);
    m_cash += price;
    ItemPricePopup(price);
    UpdateScore(m_cash);
    FinishCalls::UpdateCoins(price);
    StartCoroutine(DestroyPart(part, 2));
    BodyParts.erase(BodyParts.begin() + index);
}

void SnakeController::GrabDonut(eng::GameObject part, eng::GameObject thief) {
    for (auto it = BodyParts.begin(); it != BodyParts.end(); ++it)
        if (*it == part && part) {
            BodyParts.erase(it);
            break;
        }
    // Each thief snatches with its own hand; one without a hand of its own uses the first
    // hand the scene has.
    eng::GameObject hand;
    thief.Walk([&](eng::GameObject o) {
        if (!hand && o.CompareTag("ThiefHand")) hand = o;
    }, false);
    if (!hand) hand = GetWorld().FindWithTag("ThiefHand");
    if (hand) {
        part.SetParent(hand);
        part.SetPosition(hand.Position());
    }
    if (auto* anim = thief.GetComponent<eng::Animator>()) anim->SetBool("Eat", true);
    const int price = PriceOf(part);
    m_cash -= price;
    ItemPricePopup(-price);
    UpdateScore(m_cash);
}

// --- The better-shape offer and the character's reactions ---------------------------------------

void SnakeController::ReachFinishLine() {
    if (!(GameConstants::isMaxRewardedAdReady || GameConstants::isAdmobRewardedAdReady)) return;
    GameManager* gm = Manager();
    if (!gm || !gm->IsLevelAboveEqual(GameConstants::Instance().midAdAfterLevel)) return;
    GameConstants::IsPlayerMoving = false;
    if (::PlayerMovement* m = Movement()) m->playerSpeed = 20;
    FinishCalls::ShowPopupPanel();
}

void SnakeController::Dance() {
    SetBodyBool("Dance");
    PlayParticleOn(FinishBody().Child(3));
    Invoke("ShowScorePanel", 5);
}

void SnakeController::Happy() {
    SetBodyBool("Happy");
    PlayParticleOn(FinishBody().Child(2));
    Invoke("ShowScorePanel", 5);
}

void SnakeController::ShowScorePanel() {
    if (GameManager* gm = Manager()) gm->ScoreMultiplier();
}
