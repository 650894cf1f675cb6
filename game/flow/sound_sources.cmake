# The sound service and the two small spinning behaviours.
list(APPEND GLZ_GAME_SOURCES
  game/flow/RotateModel.cpp
  game/flow/RotateSprite.cpp
  game/flow/SoundManager.cpp
)
