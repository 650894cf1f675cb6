/*
 * Resets static state that outlives a world, so that one run in a process does not leak into the
 * next. It covers the profile constants, the run values, the singleton pointers and the helper
 * classes with a Reset of their own. A new static of this kind needs a line here.
 */
#include "content/track/ProcessState.h"

#include "game/camera/FollowCamera.h"
#include "game/flow/GameManager.h"
#include "game/flow/SoundManager.h"
#include "game/meta/MetaCalls.h"
#include "game/monetization/MaxAdsManager.h"
#include "game/idle/IdleManager.h"
#include "game/runner/FinishCalls.h"
#include "game/runner/ObjectPool.h"
#include "game/runner/SnakeController.h"
#include "game/state/GameConstants.h"

namespace content {

void ResetProcessState() {
    GameConstants::ResetProcessValues();
    GameConstants::ClearInstance();
    // The run cash starts at 1, not 0.
    SnakeController::m_cash = 1;
    SnakeController::donutGap = 2.5f;
    ObjectPool::SharedInstance = nullptr;
    GameManager::inst = nullptr;
    GameManager::spawnedLevel = {};
    FollowCamera::instance = nullptr;
    SoundManager::Instance = nullptr;
    MaxAdsManager::instance = nullptr;
    MaxAdsManager::SetRewardedBackend(nullptr);
    FinishCalls::Reset();
    IdleManager::Instance = nullptr;
    MetaCalls::Reset();
}

}  // namespace content
