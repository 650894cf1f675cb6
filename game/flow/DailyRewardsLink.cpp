#include "game/flow/DailyRewardsLink.h"

#include "engine/prefs/PlayerPrefs.h"
#include "game/flow/GameManager.h"
#include "platform/rewards/DailyRewards.h"

namespace {
// Whatever store the preference calls use now: tests and the desktop game swap it.
class PreferenceRewardsStore : public plat::RewardsStore {
public:
    int GetInt(std::string_view key, int fallback) const override { return eng::PlayerPrefs::GetInt(key, fallback); }
    void SetInt(std::string_view key, int value) override { eng::PlayerPrefs::SetInt(key, value); }
};
}  // namespace

void LinkDailyRewards() {
    static PreferenceRewardsStore store;
    plat::RewardServices::SetStore(&store);
    plat::RewardServices::Rewards().SetCreditHandler([](int /*day*/, int cash) {
        GameManager* gm = GameManager::inst.Get();
        if (!gm) return false;
        gm->UpdateCoins(cash);
        return true;
    });
}
