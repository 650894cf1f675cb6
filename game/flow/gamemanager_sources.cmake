# The gameplay manager, one class in several files by concern, and the start control.
list(APPEND GLZ_GAME_SOURCES
  game/flow/DailyRewardsLink.cpp
  game/flow/GameManager.cpp
  game/flow/GameManager_Ads.cpp
  game/flow/GameManager_Boosts.cpp
  game/flow/GameManager_Cash.cpp
  game/flow/GameManager_End.cpp
  game/flow/GameManager_Fail.cpp
  game/flow/GameManager_Later.cpp
  game/flow/GameManager_Level.cpp
  game/flow/GameManager_Menus.cpp
  game/flow/GameManager_Review.cpp
  game/flow/GameManager_Screen.cpp
  game/flow/GameManager_Settings.cpp
  game/flow/PanelHooks.cpp
  game/flow/SwipeToStart.cpp
)
