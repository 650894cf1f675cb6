# The player's motion, the stack controller, its contacts and the power-ups.
list(APPEND GLZ_GAME_TESTS
  tests/game/runner/stack/CollisionsTest.cpp
  tests/game/runner/stack/LevelResetTest.cpp
  tests/game/runner/stack/MotionTest.cpp
  tests/game/runner/stack/PowerupsTest.cpp
  tests/game/runner/stack/StackCoreTest.cpp
)
