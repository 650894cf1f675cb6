// The magnet and the shield: timed sequences with their icons and radial fills.
#include "engine/components/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/runner/SnakeController.h"
#include "game/state/GameConstants.h"

namespace {
constexpr float kTick = 0.5f;
constexpr float kMagnetSeconds = 15;
}  // namespace

// A running power-up is neither extended nor restarted.
void SnakeController::StartMagnetRoutine() {
    if (!isMagnetic) StartCoroutine("ActivateMagnet");
}

void SnakeController::StartShieldRoutine() {
    if (!isShieldActive) StartCoroutine("ActivateShield");
}

void SnakeController::PlaceIcon(eng::GameObject icon, float x, float y) {
    if (auto* rt = icon.GetComponent<eng::RectTransform>()) rt->SetAnchoredPosition({x, y});
}

void SnakeController::SetIconFill(eng::GameObject icon, float fill) {
    if (auto* image = icon.Child(0).GetComponent<eng::Image>()) image->SetFillAmount(fill);
}

// Two icons stand side by side, one stands in the middle.
void SnakeController::PlaceIcons(bool otherActive) {
    if (otherActive) {
        PlaceIcon(MagnetImg, -1.3f, 2.5f);
        PlaceIcon(ShieldImg, -0.4f, 2.5f);
    } else {
        PlaceIcon(MagnetImg, -0.9f, 2.5f);
        PlaceIcon(ShieldImg, -0.9f, 2.5f);
    }
}

void SnakeController::UpdatePowerupsUI() { PlaceIcons(GameConstants::magnetRecieved); }

void SnakeController::ShowMagnetImage() {
    UpdatePowerupsUI();
    MagnetImg.SetActive(true);
}

void SnakeController::ShowShieldImage() {
    UpdatePowerupsUI();
    ShieldImg.SetActive(true);
}

// The remaining time is counted down in half seconds, so a duration that is not a multiple of
// 0.5 lasts until the next one. The fill reaches 0 on the last tick.
// Both power-ups flash the magnet particle one unit above the player.
void SnakeController::PlayPowerupParticle() {
    if (eng::ParticleSystem* fx = MagnetParticle.Get()) {
        fx->gameObject().SetPosition(gameObject().Position() + eng::Vec3::Up());
        fx->Play();
    }
}

eng::Routine SnakeController::ActivateMagnet() {
    PlaceIcons(isShieldActive);
    isMagnetic = true;
    GameConstants::magnetRecieved = false;
    PlayPowerupParticle();
    float fill = 1;
    const float step = 1 / (2 * kMagnetSeconds);
    if (eng::BoxCollider* box = magnetCollider.Get()) box->SetEnabled(true);
    MagnetImg.SetActive(true);
    SetIconFill(MagnetImg, fill);
    for (float left = kMagnetSeconds; left > 0; left -= kTick) {
        fill -= step;
        co_await eng::Wait(kTick);
        SetIconFill(MagnetImg, fill);
    }
    MagnetImg.SetActive(false);
    if (eng::BoxCollider* box = magnetCollider.Get()) box->SetEnabled(false);
    isMagnetic = false;
    UpdatePowerupsUI();
    co_await eng::NextFrame();
}

eng::Routine SnakeController::ActivateShield() {
    PlaceIcons(isMagnetic);
    isShieldActive = true;
    GameConstants::shieldRecieved = false;
    PlayPowerupParticle();
    const float seconds = GameConstants::shieldTime;
    float fill = 1;
    const float step = 1 / (2 * seconds);
    ShieldImg.SetActive(true);
    SetIconFill(ShieldImg, fill);
    for (float left = seconds; left > 0; left -= kTick) {
        fill -= step;
        co_await eng::Wait(kTick);
        SetIconFill(ShieldImg, fill);
    }
    ShieldImg.SetActive(false);
    isShieldActive = false;
    UpdatePowerupsUI();
    co_await eng::NextFrame();
}
