# The player's motion, the stack controller and its helpers, the level's references.
list(APPEND GLZ_GAME_SOURCES
  game/runner/BarConeStand.cpp
  game/runner/EndingGate.cpp
  game/runner/FinishCalls.cpp
  game/runner/Kid.cpp
  game/runner/LevelData.cpp
  game/runner/MagnetScript.cpp
  game/runner/ObjectPool.cpp
  game/runner/PickupMovement.cpp
  game/runner/PlayerMovement.cpp
  game/runner/SnakeController.cpp
  game/runner/SnakeController_Bar.cpp
  game/runner/SnakeController_Collisions.cpp
  game/runner/SnakeController_Eating.cpp
  game/runner/SnakeController_Finish.cpp
  game/runner/SnakeController_Level.cpp
  game/runner/SnakeController_Powerups.cpp
  game/runner/SnakeController_Presentation.cpp
  game/runner/SnakeController_Truck.cpp
  game/runner/UnicornScript.cpp
)
