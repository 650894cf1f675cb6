# The player's motion, the stack controller and its helpers, the level's references.
list(APPEND GLZ_GAME_SOURCES
  game/runner/LevelData.cpp
  game/runner/MagnetScript.cpp
  game/runner/ObjectPool.cpp
  game/runner/PickupMovement.cpp
  game/runner/PlayerMovement.cpp
  game/runner/SnakeController.cpp
  game/runner/SnakeController_Collisions.cpp
  game/runner/SnakeController_Finish.cpp
  game/runner/SnakeController_Level.cpp
  game/runner/SnakeController_Powerups.cpp
  game/runner/SnakeController_Presentation.cpp
  game/runner/UnicornScript.cpp
)
