# The screens after a level and the store: win multiplier, shape unlock, the store of hands,
# the popups, and the calls they make to the gameplay manager.
list(APPEND GLZ_GAME_SOURCES
  game/meta/BonusLevel.cpp
  game/meta/CountdownBar.cpp
  game/meta/DailyRewardPanel.cpp
  game/meta/FailLevel.cpp
  game/meta/HandSlots.cpp
  game/meta/MetaCalls.cpp
  game/meta/PopupPanel.cpp
  game/meta/ReactionPopup.cpp
  game/meta/Store.cpp
  game/meta/Store_Purchase.cpp
  game/meta/UnlockShape.cpp
  game/meta/WinMultiplier.cpp
  game/meta/WinPointerCurved.cpp
)
