# Saved profile and game state tests.
list(APPEND GLZ_GAME_TESTS
  tests/game/state/GameConstantsTest.cpp
  tests/game/state/ProfileClampTest.cpp
  tests/game/state/ProfileDocumentTest.cpp
  tests/game/state/SaveDataProgressTest.cpp
)
