# The gameplay manager, one class in several files by concern, and the start control.
list(APPEND GLZ_GAME_SOURCES
  game/flow/GameManager.cpp
  game/flow/GameManager_End.cpp
  game/flow/GameManager_Fail.cpp
  game/flow/GameManager_Later.cpp
  game/flow/GameManager_Level.cpp
  game/flow/GameManager_Screen.cpp
  game/flow/SwipeToStart.cpp
)
