# The game's scenes: the gameplay scene on the designed levels, taps on its controls, the win screen.
list(APPEND GLZ_GAME_TESTS
  tests/content/scenes/GameScenesTest.cpp
)
