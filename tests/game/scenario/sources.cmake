# Runs on small tracks built from the real prefabs.
list(APPEND GLZ_GAME_TESTS
  tests/game/scenario/CollectionTest.cpp
  tests/game/scenario/ObstacleTest.cpp
  tests/game/scenario/TrackEventsTest.cpp
  tests/game/scenario/GateTest.cpp
  tests/game/scenario/PowerupTest.cpp
  tests/game/scenario/CameraTrailTest.cpp
  tests/game/scenario/RunnerSceneTest.cpp
  tests/game/scenario/SteeringTest.cpp
  tests/game/scenario/BetterShapeTest.cpp
  tests/game/scenario/SeedTest.cpp
)
