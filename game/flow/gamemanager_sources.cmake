# The gameplay manager: the operations the run calls (the level flow adds its own files).
list(APPEND GLZ_GAME_SOURCES
  game/flow/GameManager.cpp
)
