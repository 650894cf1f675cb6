# Tests of the scene manager, asset loader, input, random source and device services.
list(APPEND GLZ_ENGINE_TESTS
  tests/engine/scenes/AssetLoaderTest.cpp
  tests/engine/scenes/DeviceTest.cpp
  tests/engine/scenes/InputTest.cpp
  tests/engine/scenes/RandomTest.cpp
  tests/engine/scenes/SceneManagerTest.cpp
)
