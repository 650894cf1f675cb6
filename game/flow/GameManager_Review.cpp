// Rate-us: the panel, the rating buttons and the store's in-app review sheet.
#include <memory>
#include <string>

#include "engine/scene/World.h"
#include "game/flow/GameManager.h"
#include "game/monetization/AnalyticsEvents.h"
#include "game/state/GameConstants.h"
#include "platform/review/InAppReview.h"

namespace {
// Seconds after a shown review sheet before app-open ads may come back, as after a
// full-screen ad.
constexpr float kAppOpenAfterReview = 3;
}  // namespace

void GameManager::ShowRateUsPanel() {
    HideMRECAd();
    rateUsPanel.SetActive(true);
}

void GameManager::HideRateUspanel() { rateUsPanel.SetActive(false); }

// Four or five stars go on to the store's review sheet; every rating is reported and the
// panel closes a second later.
void GameManager::RateNow(int rateVal) {
    GetWorld().GetTime().timeScale = 1;
    if (rateVal > 3) StartCoroutine(RequestAppReview());
    AnalyticsEvents::AppStoreRating(rateVal);
    Invoke("HideRateUspanel", 1);
}

// The two steps of the review service, each waited for. App-open ads stay away while the
// sheet may be up; after a failed request they stay away until the ad manager allows them.
eng::Routine GameManager::RequestAppReview() {
    GameConstants::canShowAppOpen = false;
    plat::InAppReview& review = plat::ReviewServices::Review();
    _reviewManager = true;
    // Shared with the completions: a scene unloaded mid-review drops this sequence, and an
    // answer arriving after that must find somewhere to land.
    struct Answer {
        bool answered = false;
        plat::ReviewFlowInfo info;
        std::string error;
    };
    auto answer = std::make_shared<Answer>();
    review.RequestReviewFlow([answer](const plat::ReviewFlowInfo& got) {
        answer->info = got;
        answer->answered = true;
    });
    // The completions wait for the main thread; until a frame loop runs them, this does,
    // once a frame.
    while (!answer->answered) {
        co_await eng::NextFrame();
        review.RunCompletions();
    }
    if (!answer->info.ok) {
        _reviewManager = false;
        co_return;
    }
    _playReviewInfo = answer->info;
    answer->answered = false;
    review.LaunchReviewFlow(_playReviewInfo, [answer](const std::string& e) {
        answer->error = e;
        answer->answered = true;
    });
    while (!answer->answered) {
        co_await eng::NextFrame();
        review.RunCompletions();
    }
    _playReviewInfo = {};
    _reviewManager = false;
    if (!answer->error.empty()) co_return;
    co_await eng::Wait(kAppOpenAfterReview);
    GameConstants::canShowAppOpen = true;
}
