#pragma once
#include "engine/scene/Behaviour.h"

// The daily-reward panel: each time it shows, it asks the daily-rewards service to start
// opening the day's reward. The calendar, prizes and credits are the service's.
class DailyRewardPanel : public eng::Cloneable<DailyRewardPanel, eng::Behaviour> {
public:
    static constexpr const char* kTypeName = "DailyRewardPanel";

    void OnEnable() override;
};
