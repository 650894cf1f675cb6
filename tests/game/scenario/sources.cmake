# Runs on small tracks built from the real prefabs.
list(APPEND GLZ_GAME_TESTS
  tests/game/scenario/CollectionTest.cpp
  tests/game/scenario/ObstacleTest.cpp
  tests/game/scenario/TrackEventsTest.cpp
)
