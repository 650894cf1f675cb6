# The level lifecycle, played through the gameplay scene built from the real prefabs.
list(APPEND GLZ_GAME_TESTS
  tests/game/flow/LevelChoiceTest.cpp
  tests/game/flow/LoadFailTest.cpp
  tests/game/flow/FailReviveTest.cpp
  tests/game/flow/LevelEndTest.cpp
  tests/game/flow/StartScreenTest.cpp
  tests/game/flow/LevelDataTest.cpp
  tests/game/flow/CashTest.cpp
  tests/game/flow/BoostsTest.cpp
  tests/game/flow/SettingsTest.cpp
  tests/game/flow/MenusTest.cpp
  tests/game/flow/MenuAnalyticsTest.cpp
  tests/game/flow/PanelHooksTest.cpp
  tests/game/flow/AdPlacementsTest.cpp
)
