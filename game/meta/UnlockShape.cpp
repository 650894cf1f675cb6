/*
 * Uncovers a hand share by share across levels and offers ads for a bonus share or the finished
 * hand. SetButton resets the state for a showing, and the UnlockDounut coroutine then lowers the
 * saved locked fraction and ends in either the bonus marker or the claim panel. That fraction,
 * Render, runs from 1 down to 0 or just below, and the shown percentage is 100 minus 100 times it.
 * Leave completes the level; the flags leaving and scheduled keep a second way out from completing
 * it again.
 */
#include "game/meta/UnlockShape.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/components/Animator.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/meta/MetaCalls.h"
#include "game/meta/Store.h"
#include "game/state/GameConstants.h"
#include "game/state/PrefKeys.h"

namespace {
void Show(eng::GameObject o, bool on) {
    if (o) o.SetActive(on);
}

void SetInteractable(eng::GameObject o, bool on) {
    if (auto* b = o.GetComponent<eng::Button>()) b->SetInteractable(on);
}

// A button and the second button in its child 1 share one state.
void SetPairInteractable(eng::GameObject o, bool on) {
    SetInteractable(o, on);
    SetInteractable(o.Child(1), on);
}

// The saved progress as the panel uses it: the locked fraction, at most 1 (nothing unlocked)
// and at least -1 (complete); a value that is not a number counts as no progress. So an
// edited "Render" neither shows percentages below 0 nor offers a claim every level.
float StoredRender() {
    const float v = PrefKeys::Get(PrefKeys::Render);
    if (std::isnan(v)) return 1.0f;
    return std::clamp(v, -1.0f, 1.0f);
}

// A stored index of any sign names one of the six slots.
int Mod6(int v) { return ((v % 6) + 6) % 6; }

void SetY(eng::RectTransform* rt, float y) {
    if (!rt) return;
    eng::Vec3 p = rt->gameObject().LocalPosition();
    rt->gameObject().SetLocalPosition({p.x, y, p.z});
}
}  // namespace

// Rounding first sends halves away from zero: 12.5 gives "13%", while the format alone would
// usually give 12.
std::string UnlockShape::Percent(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.0f%%", static_cast<double>(std::round(value)));
    return text;
}

void UnlockShape::ShowPercent(float shown) {
    std::string text = Percent(shown);
    if (eng::Text* t = shapePercentText.Get()) t->SetText(text);
    if (eng::Text* t = buttonPercenttext.Get()) t->SetText(text);
}

// Must run before each showing, because it clears the flags that the rewards and exits test.
void UnlockShape::SetButton() {
    unlockingHand = PrefKeys::Get(PrefKeys::UnlockingHand);
    int h = PrefKeys::Get(PrefKeys::UnlockHandIndexInShapeUnlock);
    m_stop = false;
    leaving = false;
    scheduled = false;
    rewarded = false;
    Show(skipButton, false);
    renderValue = StoredRender();
    // UnlockDounut moves this label beside the marker lines, so it is put back first.
    if (shapePercentText) shapePercentText.gameObject().SetLocalPosition({0, 0, 0});
    Show(unlockButton, false);
    Show(ui_ClaimPanel, false);
    // Both buttons stay disabled until UnlockDounut knows whether an ad is ready.
    SetPairInteractable(unlockButton, false);
    Show(startLine.gameObject(), false);
    Show(endLine.gameObject(), false);
    if (unlockingHand == 1) {
        Image3D = Hand3D;
        shapeIndex = h = Mod6(h);
    } else {
        h = Mod6(h);
    }
    for (int i = 0; i < Image3D.ChildCount(); ++i) {
        Show(Hand3D.Child(i), false);
        Show(Image3D.Child(i), false);
    }
    // An index past the last sprite has nothing to uncover, so the level is completed at once:
    // with five sprites, index 5 goes straight on. The size is cast to int first, so an empty list
    // gives -1 instead of wrapping.
    if (h <= static_cast<int>(shapesHand.size()) - 1) StartDonutUnlock();
    else NextLevel(false);
}

void UnlockShape::StartDonutUnlock() {
    const auto slot = static_cast<std::size_t>(shapeIndex);
    if (unlockingHand == 1) {
        if (shapeImage && slot < shapesHandBorder.size()) shapeImage->SetSprite(shapesHandBorder[slot]);
        if (renderImage && slot < shapesHand.size()) renderImage->SetSprite(shapesHand[slot]);
    }
    // Render 0.61 gives 39 and the fill goes on; 0 or less gives 100 or more, and the finished
    // shape is offered without another fill.
    float x = 100.0f - 100.0f * StoredRender();
    if (x < 100.0f) {
        ShowPercent(x);
        StartCoroutine(UnlockDounut());
    } else {
        ShowClaimPanel();
    }
}

void UnlockShape::ShowClaimPanel() {
    if (claimImage && renderImage) claimImage->SetSprite(renderImage->sprite);
    Show(Image3D.Child(shapeIndex), true);
    Show(ui_ClaimPanel, true);
}

void UnlockShape::SetOffersInteractable(bool on) {
    SetPairInteractable(unlockButton, on);
    SetPairInteractable(claimButton.gameObject(), on);
}

// Adds one level's share, about 39 points. From 1 the bound is 0.61, reached in about 26 steps of
// 0.015. Near the end the bound is held at 0, so the last step lands on 0 or slightly below, which
// the test for 100 percent accepts.
eng::Routine UnlockShape::UnlockDounut() {
    float value = StoredRender();
    float bound = StoredRender() - 0.39f;
    if (bound <= 0) bound = 0;
    while (bound < value) {
        if (renderImage) renderImage->SetFillAmount(value);
        ShowPercent(100.0f - 100.0f * value);
        value = value - 0.015f;
        co_await eng::Wait(0.035f);
    }
    co_await eng::Wait(0.5f);
    // Progress is saved only after the fill has played out; until then the old value stays stored.
    PrefKeys::Set(PrefKeys::Render, value);
    float a = 100.0f - 100.0f * StoredRender();
    const bool ready = MetaCalls::RewardedReady();
    if (a < 100.0f) {
        if (ready && startLine && endLine) {
            eng::GameObject start = startLine.gameObject(), end = endLine.gameObject();
            // Maps 0 to 100 percent onto heights -330 to 330, so 39 percent sits at -72.6. The end
            // line is 132 higher, which is 20 percent, and the label lies halfway at 66. The start
            // line must be placed first, since the others are measured from it.
            SetY(startLine.Get(), a * 6.6f - 330.0f);
            Show(start, true);
            SetY(endLine.Get(), start.LocalPosition().y + 132.0f);
            Show(end, true);
            eng::Vec3 s = start.LocalPosition();
            if (shapePercentText) shapePercentText.gameObject().SetLocalPosition({s.x, s.y + 66.0f, s.z});
            StartCoroutine(BonusUnlock());
        }
    } else {
        SetY(startLine.Get(), 0);
        if (startLine && endLine) {
            eng::Vec3 s = startLine.gameObject().LocalPosition();
            endLine.gameObject().SetLocalPosition({s.x, 0, s.z});
        }
        Show(startLine.gameObject(), false);
        Show(endLine.gameObject(), false);
        ShowClaimPanel();
    }
    // Without a loaded ad the offers are visible but disabled; the skip button is shown either
    // way, so the player can go on.
    SetOffersInteractable(ready);
    Show(skipButton, true);
    Show(unlockButton, true);
}

// Sweeps the marker back and forth over a bonus of up to 19 points, for example between 0.61 and
// 0.42, keeping the current spot in renderValue. WatchVideo stops it through m_stop, and GetReward
// then saves renderValue.
eng::Routine UnlockShape::BonusUnlock() {
    float value = StoredRender();
    const float top = value;
    float bottom = StoredRender() - 0.19f;
    if (bottom < 0) bottom = 0;
    while (!m_stop) {
        while (value > bottom) {
            // Once stopped, the marker stays on the share it showed when the player pressed.
            if (m_stop) value = renderValue;
            ShowPercent(100.0f - 100.0f * value);
            if (renderImage) renderImage->SetFillAmount(value);
            renderValue = value;
            if (!m_stop) value = value - 0.01f;
            co_await eng::Wait(0.03f);
        }
        while (value < top) {
            if (m_stop) value = renderValue;
            ShowPercent(99.0f - 100.0f * value);
            if (renderImage) renderImage->SetFillAmount(value);
            renderValue = value;
            if (!m_stop) value = value + 0.01f;
            co_await eng::Wait(0.03f);
        }
        co_await eng::Wait(0.05f);
    }
    // A stop with nothing left locked is set to exactly 0 in the image too, because GetReward
    // reads the fill to choose between saving a share and offering the claim.
    if (100.0f - 100.0f * value >= 100.0f) {
        renderValue = 0;
        if (renderImage) renderImage->SetFillAmount(0);
    }
}

void UnlockShape::WatchVideo() {
    if (m_stop) return;
    // Set before the ad is requested: it freezes the marker on the pressed share and turns away a
    // second press until SetButton clears it.
    m_stop = true;
    SetInteractable(unlockButton, false);
    eng::Ref<UnlockShape> self(this);
    MetaCalls::ShowRewardedAds([self] {
        if (UnlockShape* u = self.Get()) u->GetReward();
    });
}

void UnlockShape::GetReward() {
    // One reward per request: a repeated callback, or one after the panel was left, adds nothing.
    if (rewarded || leaving || scheduled) return;
    rewarded = true;
    MetaCalls::Analytics("Shape_Unlock: Claimed: Percent");
    // With some of the shape still covered, the share where the marker stopped becomes the saved
    // progress: a stop at 0.5 leaves 50 percent.
    if (renderImage && renderImage->fillAmount() > 0) {
        renderImage->SetFillAmount(renderValue);
        PrefKeys::Set(PrefKeys::Render, renderValue);
        // Holds off NextLevel while the delayed call is pending. StartNextLevel tests only
        // leaving, so it still gets through.
        scheduled = true;
        Invoke("StartNextLevel", 1);
    } else {
        // Here scheduled stays false, so the claim that follows is not refused.
        ShowClaimPanel();
    }
}

void UnlockShape::ClaimReward() {
    GameConstants::revive = false;
    eng::Ref<UnlockShape> self(this);
    MetaCalls::ShowRewardedAds([self] {
        if (UnlockShape* u = self.Get()) u->GetUnlockReward();
    });
}

void UnlockShape::GetUnlockReward() {
    if (leaving || scheduled) return;
    MetaCalls::Analytics("Shape_Unlock: Claimed: Shape");
    if (unlockingHand == 1) {
        int hand = 0;
        const std::string name = renderImage && renderImage->sprite ? renderImage->sprite->name : std::string();
        // The sprite's name finds the slot, and the store item is one higher because item 0 is the
        // default hand: slot 2 unlocks item 3. Without a match the item stays 0, which unlocks
        // nothing new.
        for (std::size_t k = 0; k < shapesHand.size() && k < 5; ++k)
            if (shapesHand[k] && shapesHand[k]->name == name) {
                hand = static_cast<int>(k) + 1;
                break;
            }
        if (Store* store = tempStore.Get()) store->UpdateUnlockedHands(hand);
    }
    // Off while the punches play; Leave switches it on again.
    if (auto* anim = Image3D.GetComponent<eng::Animator>()) anim->SetEnabled(false);
    GetWorld().Tweens().PunchRotation(Image3D, {0, 0, 60}, 1.8f);
    GetWorld().Tweens().PunchScale(Image3D, {0.2f, 0.2f, 0}, 1.8f);
    // The hand is now owned, so the next one starts fully locked.
    PrefKeys::Set(PrefKeys::Render, 1.0f);
    GameConstants::revive = false;
    PrefKeys::Set(PrefKeys::CanShowTutorial, 0);
    scheduled = true;
    Invoke("StartNextLevel", 1);
}

// Invoke reaches this by name, so the string there and the one in Methods must stay the same.
void UnlockShape::StartNextLevel() {
    if (!leaving) Leave(false);
}

void UnlockShape::NextLevel(bool changeShape) {
    // A way out is already under way: the level is completed once.
    if (leaving || scheduled) return;
    Leave(changeShape);
}

void UnlockShape::Leave(bool changeShape) {
    // Set before LevelComplete, so a hook that calls back into the panel cannot leave a second
    // time.
    leaving = true;
    GameConstants::revive = false;
    if (auto* anim = Image3D.GetComponent<eng::Animator>()) anim->SetEnabled(true);
    float render = StoredRender();
    PrefKeys::Set(PrefKeys::Render, render);
    // Finished progress starts over at 1, even when the claim was not taken; a part such as 0.4 is
    // kept for the next showing.
    if (100.0f - 100.0f * StoredRender() >= 100.0f) PrefKeys::Set(PrefKeys::Render, 1.0f);
    MetaCalls::LevelComplete();
    if (changeShape)
        if (Store* store = tempStore.Get()) store->UpdateUnlockedHands(0);
}

void UnlockShape::UpdateNewShapeToOpen() { PrefKeys::Set(PrefKeys::UnlockingHand, 0); }

const eng::MethodTable& UnlockShape::Methods() const {
    using U = UnlockShape;
    static const eng::MethodTable t{
        eng::Method<U>("StartNextLevel", &U::StartNextLevel), eng::Method<U>("WatchVideo", &U::WatchVideo),
        eng::Method<U>("ClaimReward", &U::ClaimReward),       eng::Method<U>("NextLevel", &U::NextLevel),
        eng::Method<U>("UpdateNewShapeToOpen", &U::UpdateNewShapeToOpen)};
    return t;
}
