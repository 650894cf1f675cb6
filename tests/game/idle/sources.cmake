# The idle area, played through its real scene.
list(APPEND GLZ_GAME_TESTS
  tests/game/idle/IdleAnalyticsTest.cpp
  tests/game/idle/IdleEntryTest.cpp
  tests/game/idle/IdlePaymentTest.cpp
  tests/game/idle/IdleWalkTest.cpp
)
