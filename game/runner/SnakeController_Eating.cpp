// The eating finish: the character at the end line eats the stack part by part, each paid
// with a growing multiplier, chews three times and the level completes.
#include <string>

#include "engine/components/Animator.h"
#include "engine/components/MeshRenderer.h"
#include "engine/components/SkinnedMeshRenderer.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/Text3D.h"
#include "game/flow/Feedback.h"
#include "game/flow/GameManager.h"
#include "game/runner/FinishCalls.h"
#include "game/runner/LevelData.h"
#include "game/runner/SnakeBody.h"
#include "game/runner/SnakeController.h"
#include "game/state/GameConstants.h"
#include "platform/Haptics.h"

namespace {
constexpr int kFirstMultiplier = 10;
constexpr int kChews = 3;
// The layout group stacks its blocks upwards, one block height apart.
constexpr float kBlockHeight = 1.0f;

void SetLabel(eng::GameObject o, const std::string& text) {
    if (auto* t3 = o.GetComponent<eng::Text3D>()) t3->SetText(text);
    else if (auto* t = o.GetComponent<eng::Text>()) t->SetText(text);
}
}  // namespace

void SnakeController::CompleteLevel() {
    if (finishlineCrossed) return;
    finishlineCrossed = true;
    feedback::PlayClip(&GameManager::s_levelComplete);
    feedback::Haptic(plat::HapticType::Success);
    StartCoroutine(Level_Complete_Init(), "Level_Complete_Init");
}

void SnakeController::SetMouth(float weight) {
    if (eng::SkinnedMeshRenderer* skin = m_FaceSkin.Get()) skin->SetBlendShapeWeight(blendShapeIndex, weight);
}

eng::Routine SnakeController::Level_Complete_Init() {
    eng::GameObject character = FinishCharacter();
    if (character.NameContains("Squid")) blendShapeIndex = 2;
    HideFinishHelpers();
    m_cashText.gameObject().Parent().SetActive(false);
    GameConstants::IsPlayerMoving = false;
    SetMouth(0);
    // These characters keep the mouth open while they eat.
    if (character.NameContains("Poppy") || character.NameContains("Squid")) SetMouth(100);
    if (BodyParts.empty()) {
        co_await eng::Wait(1.0f);
        StartCoroutine(EmptyStackEnding(), "EmptyStackEnding");
        co_return;
    }
    SetTouchDrag(false);
    character.Child(2).SetActive(true);
    StartCoroutine(EatStack(), "EatStack");
}

// From the tail to the hand, each part is eaten and paid its price times a multiplier that
// starts at 10 and grows by one per part.
eng::Routine SnakeController::EatStack() {
    int multiplier = kFirstMultiplier;
    std::vector<eng::GameObject> boxes;
    for (int i = static_cast<int>(BodyParts.size()) - 1; i >= 0; --i) {
        feedback::Haptic(plat::HapticType::RigidImpact);
        if (i >= static_cast<int>(BodyParts.size())) continue;
        eng::GameObject part = BodyParts[static_cast<std::size_t>(i)];
        if (!part) {
            BodyParts.erase(BodyParts.begin() + i);  // no wait for an empty entry
            continue;
        }
        // A packed part's box is thrown off to the side before the part is eaten.
        if (eng::GameObject box = ReleaseBox(part)) {
            boxes.push_back(box);
            co_await eng::Wait(0.3f);
            GetWorld().Tweens().Move(box, mouth.Position() + eng::Vec3{20, -15, 0}, 1.0f);
        }
        FeedPart(part, i, multiplier);
        multiplier += 1;
        co_await eng::Wait(0.1f);
    }
    co_await eng::Wait(1.0f);
    for (eng::GameObject box : boxes) GetWorld().Destroy(box);
    StartCoroutine(ChewAndComplete(), "ChewAndComplete");
}

// The camera turns to the character, the level-complete line shows, and it chews three times.
eng::Routine SnakeController::ChewAndComplete() {
    CameraTargets(camTarget);
    CameraMinDistance(50);
    CameraOffset({0, 10, -10});
    CameraLookAtCentre(true);
    ShowCompleteLine();
    for (eng::GameObject p : BodyParts) p.SetActive(false);
    for (int c = 0; c < kChews; ++c) {
        for (int w = 0; w <= 100; w += 5) {
            SetMouth(static_cast<float>(w));
            co_await eng::Wait(0.01f);
        }
        SetMouth(100);
        co_await eng::Wait(0.015f);
        for (int w = 95; w >= 0; w -= 5) {
            SetMouth(static_cast<float>(w));
            co_await eng::Wait(0.015f);
        }
        feedback::PlayClip(&GameManager::s_chewingSound);
    }
    m_Face.Child(0).SetActive(false);
    SetMouth(0);
    feedback::Haptic(plat::HapticType::Success);
    SetTouchDrag(true);
    co_await eng::Wait(1.0f);
    FinishCalls::ShowReactPanel();
}

// The box of a packed part (its child 10), taken off the part and opening; none otherwise.
eng::GameObject SnakeController::ReleaseBox(eng::GameObject part) {
    const SnakeBody* body = part.GetComponent<SnakeBody>();
    if (!body || !body->is_packed) return {};
    eng::GameObject box = part.Child(10);
    box.SetParent({});
    if (auto* anim = box.GetComponent<eng::Animator>()) anim->SetEnabled(true);
    return box;
}

// The part flies into the mouth and is paid its price times the multiplier; the popup shows
// the plain price.
void SnakeController::FeedPart(eng::GameObject part, int i, int multiplier) {
    auto& tweens = GetWorld().Tweens();
    tweens.Scale(part, eng::Vec3::All(0.5f), 0.8f);
    tweens.Move(part, mouth.Position(), 1.0f);
    AddMultiplierBlock(i, multiplier);
    const int price = PriceOf(part);
    ItemPricePopup(price);
    m_cash += price * multiplier;
    UpdateScore(m_cash);
}

void SnakeController::AddMultiplierBlock(int i, int multiplier) {
    LevelData* level = currentLevelData.Get();
    eng::GameObject layout = level ? level->layoutGroup : eng::GameObject{};
    if (!multiplyPref || !layout) return;
    eng::GameObject block = GetWorld().Instantiate(multiplyPref, layout);
    // With fewer than two colours the colour rule has no valid index: the first colour serves.
    const int colours = static_cast<int>(blockColors.size());
    if (colours > 0) {
        const int pick = colours > 1 ? (i + 1) % (colours - 1) : 0;
        if (auto* mesh = block.GetComponent<eng::MeshRenderer>()) mesh->SetMaterial(blockColors[static_cast<std::size_t>(pick)]);
    }
    block.SetLocalScale(eng::Vec3::One());
    block.SetLocalRotation(eng::Quat::Identity());
    block.SetLocalPosition({0, kBlockHeight * static_cast<float>(layout.ChildCount() - 1), 0});
    SetLabel(block.Child(0), std::to_string(multiplier) + "x");
}

void SnakeController::ShowCompleteLine() {
    eng::GameObject line = m_Face.Child(0);
    SetLabel(line, "Level " + std::to_string(GameConstants::Instance().currentLevel) + "  Completed  ");
    line.SetActive(true);
    GetWorld().Tweens().PunchScale(line, eng::Vec3::All(0.4f), 2.0f);
}

// Nothing left to eat: the station characters show they got nothing, and the level ends.
eng::Routine SnakeController::EmptyStackEnding() {
    DonutTargets = GetWorld().FindGameObjectsWithTag("Target");
    for (eng::GameObject target : DonutTargets) {
        if (auto* anim = target.Parent().Child(2).GetComponent<eng::Animator>()) anim->SetBool("NoDonut", true);
        co_await eng::Wait(0.2f);
    }
    ShowCompleteLine();
    co_await eng::Wait(2.0f);
    SetTouchDrag(true);
    co_await eng::Wait(1.0f);
    m_Face.Child(0).SetActive(false);
    FinishCalls::ShowReactPanel();
}
