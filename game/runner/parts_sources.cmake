# Stack parts and the topping gates.
list(APPEND GLZ_GAME_SOURCES
  game/runner/SnakeBody.cpp
  game/runner/SnakeBody_Toppings.cpp
  game/runner/TriggerFan.cpp
  game/runner/TriggerFreeze.cpp
  game/runner/TriggerJuice.cpp
  game/runner/TriggerToppings.cpp
)
