/*
 * Passes each enable on to MetaCalls and keeps no state of its own.
 */
#include "game/meta/DailyRewardPanel.h"

#include "game/meta/MetaCalls.h"

void DailyRewardPanel::OnEnable() { MetaCalls::OpenDailyReward(); }
