// The boosts the level menu offers before a run: speed, score and shield for cash once (while
// the price is small and the balance allows it), else for a rewarded ad; the magnet free the
// first time, then for an ad.
#include <limits>

#include "engine/components/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"
#include "game/monetization/AnalyticsEvents.h"
#include "game/runner/PlayerMovement.h"
#include "game/runner/SnakeController.h"
#include "game/state/GameConstants.h"
#include "game/state/PrefKeys.h"

struct GameManager::Boost {
    IntPref priceKey;
    int GameManager::*price;
    bool GameManager::*withCash;
    eng::GameObject GameManager::*cashFace;
    eng::Ref<eng::Text> GameManager::*priceText;
    eng::GameObject GameManager::*adFace;
    void (GameManager::*grant)();
};

namespace {
// Above this the boost is only offered for an ad: a doubled first price (80) is past it, so
// each boost is paid with cash once in a profile's life.
constexpr int kMostCashPrice = 59;

// A stored price below 1 (an edited store) would pay the player to buy, or buy for nothing
// for ever; it counts as the starting price.
int ReadPrice(const IntPref& key) {
    const int stored = PrefKeys::Get(key);
    return stored < 1 ? key.defaultValue : stored;
}

int Doubled(int price) { return price > std::numeric_limits<int>::max() / 2 ? std::numeric_limits<int>::max() : price * 2; }

void Play(const eng::Ref<eng::ParticleSystem>& particle) {
    if (eng::ParticleSystem* p = particle.Get()) p->Play();
}
}  // namespace

const GameManager::Boost& GameManager::BoostOf(BoostKind which) {
    using G = GameManager;
    static const Boost kBoosts[] = {
        {PrefKeys::ScorePrice, &G::scorePrice, &G::UpdateScoreWithCash, &G::PriceScore, &G::priceScoreText,
         &G::scoreAdButton, &G::IncreaseScore},
        {PrefKeys::SpeedPrice, &G::speedPrice, &G::UpdateSpeedWithCash, &G::PriceSpeed, &G::priceSpeedText,
         &G::speedAdButton, &G::IncreaseSpeed},
        {PrefKeys::ShieldPrice, &G::shieldPrice, &G::UpdateShieldWithCash, &G::PriceShield, &G::priceShieldText,
         &G::shieldAdButton, &G::IncreaseShield},
    };
    return kBoosts[which];
}

void GameManager::UpdateBoostButtonUI() {
    for (BoostKind k : {kScoreBoost, kSpeedBoost, kShieldBoost}) this->*BoostOf(k).price = ReadPrice(BoostOf(k).priceKey);
    for (BoostKind k : {kScoreBoost, kSpeedBoost, kShieldBoost}) SetBoostFace(BoostOf(k));
}

void GameManager::SetBoostFace(const Boost& b) {
    const int price = this->*b.price;
    const bool cash = GameConstants::Instance().totalCash >= price && price <= kMostCashPrice;
    this->*b.withCash = cash;
    if (cash) {
        if (eng::Text* text = (this->*b.priceText).Get()) text->SetText(ScoreShow(price));
    }
    (this->*b.cashFace).SetActive(cash);
    (this->*b.adFace).SetActive(!cash);
}

// The face set by the last refresh decides; the balance is not checked again at the press.
void GameManager::BuyBoost(const Boost& b) {
    if (!(this->*b.withCash)) {
        eng::Ref<GameManager> self(this);
        const auto grant = b.grant;
        ShowRewardedAds([self, grant] {
            if (GameManager* gm = self.Get()) (gm->*grant)();
        });
        return;
    }
    const int price = this->*b.price;
    UpdateCoins(-price);
    PrefKeys::Set(b.priceKey, Doubled(price));
    (this->*b.grant)();
}

void GameManager::UpdateSpeed() { BuyBoost(BoostOf(kSpeedBoost)); }
void GameManager::UpdateScore() { BuyBoost(BoostOf(kScoreBoost)); }
void GameManager::UpdateShield() { BuyBoost(BoostOf(kShieldBoost)); }

// A burst at the press; the player's motion eases back to its top speed afterwards.
void GameManager::IncreaseSpeed() {
    AnalyticsEvents::RewardClaimed(AnalyticsEvents::Reward::Speed);
    Play(speedParticle);
    if (GameConstants::maxPlayerSpeed <= 25) SetPlayerSpeed(GameConstants::maxPlayerSpeed + 0.5f);
    UpdateBoostButtonUI();
}

// Score and shield boosts live in the process-wide values: they add up over the levels of
// one session and are gone at the next launch.
void GameManager::IncreaseScore() {
    AnalyticsEvents::RewardClaimed(AnalyticsEvents::Reward::Score);
    Play(scoreParticle);
    if (GameConstants::scoreToAdd < std::numeric_limits<int>::max()) ++GameConstants::scoreToAdd;
    UpdateBoostButtonUI();
}

void GameManager::IncreaseShield() {
    Play(shieldParticle);
    GameConstants::shieldTime += 3;
    GetShield();
    UpdateBoostButtonUI();
}

void GameManager::GetShield() {
    GameConstants::shieldRecieved = true;
    if (SnakeController* snake = PlayerController.Get()) snake->ShowShieldImage();
    AnalyticsEvents::RewardClaimed(AnalyticsEvents::Reward::Shield);
}

void GameManager::GetMagnetReward() {
    if (PrefKeys::Get(PrefKeys::Coin) > 60 && PrefKeys::Get(PrefKeys::FirstMagnet) == 1) {
        GetMagnet();
        PrefKeys::Set(PrefKeys::FirstMagnet, 0);
        return;
    }
    // Closing this ad is not a revive.
    GameConstants::revive = false;
    eng::Ref<GameManager> self(this);
    ShowRewardedAds([self] {
        if (GameManager* gm = self.Get()) gm->GetMagnet();
    });
}

void GameManager::GetMagnet() {
    GameConstants::magnetRecieved = true;
    ui_magnetButton.SetActive(false);
    if (SnakeController* snake = PlayerController.Get()) snake->ShowMagnetImage();
    AnalyticsEvents::RewardClaimed(AnalyticsEvents::Reward::Magnet);
}
