// The boosts of the level menu: their faces from the stored prices, buying with cash or a
// rewarded ad, what each grant does, and the free first magnet.
#include "engine/components/ParticleSystem.h"
#include "game/monetization/MaxAdsManager.h"
#include "tests/game/flow/GameplayScene.h"

namespace flow_test {
namespace {

class Boosts : public GameplayScene {
protected:
    Boosts() { Profile().currentLevel = 4; }  // the boosts are offered from level 4 on
    // What the rewarded ad does once shown: grants the reward, or is closed before it.
    int adsShown = 0;
    void RewardedAdThat(bool grants) {
        GameConstants::isMaxInitialized = true;
        GameConstants::isMaxRewardedAdReady = true;
        MaxAdsManager::SetRewardedBackend([this, grants](std::string_view) {
            ++adsShown;
            MaxAdsManager* ads = MaxAdsManager::Instance();
            if (grants) ads->OnRewardedAdReceivedReward();
            ads->OnRewardedAdHidden();
        });
    }
    struct Faces {
        eng::GameObject cash, ad;
        eng::Ref<eng::Text> price;
        const char* button;
        IntPref key;
    };
    Faces Score() { return {gm->PriceScore, gm->scoreAdButton, gm->priceScoreText, "IncreaseScore", PrefKeys::ScorePrice}; }
    Faces Speed() { return {gm->PriceSpeed, gm->speedAdButton, gm->priceSpeedText, "IncreaseSpeed", PrefKeys::SpeedPrice}; }
    Faces Shield() { return {gm->PriceShield, gm->shieldAdButton, gm->priceShieldText, "Shield", PrefKeys::ShieldPrice}; }
    // True when the cash face shows, checking the two faces never show together.
    bool CashFace(const Faces& f) {
        EXPECT_NE(Shown(f.cash), Shown(f.ad)) << f.button;
        return Shown(f.cash);
    }
};

TEST_F(Boosts, TheCashFaceShowsOnlyForASmallPriceTheBalanceCovers) {
    struct Case {
        const char* name;
        int cash, price;
        bool cashFace;
    };
    StartGame();
    for (Case c : {Case{"exactly affordable", 40, 40, true}, Case{"one short", 39, 40, false},
                   Case{"largest cash price", 59, 59, true}, Case{"past the cash prices", 1000, 60, false},
                   Case{"after a purchase", 100000, 80, false}, Case{"edited to nothing", 40, 0, true},
                   Case{"edited below nothing, read as 40", 39, -5, false}}) {
        SCOPED_TRACE(c.name);
        Profile().totalCash = c.cash;
        for (const Faces& f : {Score(), Speed(), Shield()}) PrefKeys::Set(f.key, c.price);
        gm->UpdateBoostButtonUI();
        for (const Faces& f : {Score(), Speed(), Shield()}) {
            EXPECT_EQ(CashFace(f), c.cashFace) << f.button;
            if (c.cashFace) {
                EXPECT_EQ(f.price->text, std::to_string(c.price < 1 ? 40 : c.price));
            }
        }
    }
}

// Each boost, bought with cash: the price is paid and doubles, the grant applies, and the
// button turns to its ad face for good.
TEST_F(Boosts, ACashPurchasePaysDoublesThePriceAndGrants) {
    Profile().totalCash = 200;
    StartGame();
    const float shieldBefore = GameConstants::shieldTime;
    ASSERT_TRUE(Press("IncreaseScore"));
    ASSERT_TRUE(Press("IncreaseSpeed"));
    ASSERT_TRUE(Press("Shield"));
    EXPECT_EQ(Profile().totalCash, 200 - 3 * 40);
    for (const Faces& f : {Score(), Speed(), Shield()}) {
        EXPECT_EQ(PrefKeys::Get(f.key), 80) << f.button;
        EXPECT_FALSE(CashFace(f)) << f.button;
    }
    EXPECT_EQ(GameConstants::scoreToAdd, 1);
    EXPECT_FLOAT_EQ(GameConstants::shieldTime, shieldBefore + 3);
    EXPECT_TRUE(GameConstants::shieldRecieved);
    EXPECT_FLOAT_EQ(gm->PlayerMovement->playerSpeed, GameConstants::maxPlayerSpeed + 0.5f);
    EXPECT_EQ(gm->ui_coin.Child(1).GetComponent<eng::Text>()->text, "80");
    EXPECT_EQ(adsShown, 0);
}

// A press on the ad face asks for a rewarded ad; only an earned reward grants, and the price
// stays as it was either way.
TEST_F(Boosts, AnAdPurchaseGrantsOnlyOnTheRewardAndLeavesThePrice) {
    for (bool grants : {false, true}) {
        SCOPED_TRACE(grants ? "reward earned" : "closed early");
        content::ResetProcessState();
        eng::PlayerPrefs::DeleteAll();
        Profile().currentLevel = 4;
        Profile().totalCash = 10;  // too little for cash
        RewardedAdThat(grants);
        adsShown = 0;
        StartGame();
        ASSERT_TRUE(Press("IncreaseScore"));
        GameConstants::isMaxRewardedAdReady = true;  // the next ad has loaded
        ASSERT_TRUE(Press("Shield"));
        EXPECT_EQ(adsShown, 2);
        EXPECT_EQ(GameConstants::scoreToAdd, grants ? 1 : 0);
        EXPECT_EQ(GameConstants::shieldRecieved, grants);
        EXPECT_EQ(Profile().totalCash, 10);
        EXPECT_EQ(PrefKeys::Get(PrefKeys::ScorePrice), 40);
        EXPECT_EQ(PrefKeys::Get(PrefKeys::ShieldPrice), 40);
    }
}

TEST_F(Boosts, TheSpeedBurstIsSkippedAboveTheFastestTopSpeed) {
    StartGame();
    GameConstants::maxPlayerSpeed = 26;
    gm->PlayerMovement->playerSpeed = 3;
    gm->IncreaseSpeed();
    EXPECT_FLOAT_EQ(gm->PlayerMovement->playerSpeed, 3);
    GameConstants::maxPlayerSpeed = 25;
    gm->IncreaseSpeed();
    EXPECT_FLOAT_EQ(gm->PlayerMovement->playerSpeed, 25.5f);
}

// The first press is free and hides the button; every later level shows the ad badge, and its
// press asks for an ad that is not a revive.
TEST_F(Boosts, TheFirstMagnetIsFreeOnceThenCostsAnAd) {
    RewardedAdThat(true);
    StartGame();
    EXPECT_TRUE(Shown(gm->ui_magnetButton.Child(1)));
    EXPECT_FALSE(Shown(gm->ui_magnetButton.Child(3)));
    ASSERT_TRUE(Press("MagnetButton"));
    EXPECT_EQ(adsShown, 0);
    EXPECT_TRUE(GameConstants::magnetRecieved);
    EXPECT_FALSE(Shown(gm->ui_magnetButton));
    EXPECT_EQ(PrefKeys::Get(PrefKeys::FirstMagnet), 0);

    gm->ReloadScene();
    Frames(2);
    ASSERT_TRUE(RunUntil([] { return GameConstants::LevelLoaded; }, 1));
    EXPECT_FALSE(GameConstants::magnetRecieved) << "cleared by the level load";
    EXPECT_FALSE(Shown(gm->ui_magnetButton.Child(1)));
    EXPECT_TRUE(Shown(gm->ui_magnetButton.Child(3)));
    GameConstants::revive = true;
    ASSERT_TRUE(Press("MagnetButton"));
    EXPECT_EQ(adsShown, 1);
    EXPECT_FALSE(GameConstants::revive);
    EXPECT_TRUE(GameConstants::magnetRecieved);
}

}  // namespace
}  // namespace flow_test
