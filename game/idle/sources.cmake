# The idle area: its manager, the decorations with their unlock pads, the walking character
# and the ad it asks for on leaving.
list(APPEND GLZ_GAME_SOURCES
  game/idle/CharacterMovement.cpp
  game/idle/IdleManager.cpp
  game/idle/ItemIdle.cpp
)
