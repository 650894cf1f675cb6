# The saved profile and the process-wide game state.
list(APPEND GLZ_GAME_SOURCES
  game/state/GameConstants.cpp
  game/state/ProfileClamp.cpp
  game/state/ProfileDocument.cpp
  game/state/SaveDataProgress.cpp
)
