list(APPEND GLZ_ENGINE_TESTS
  tests/engine/components/AnimatorTest.cpp
  tests/engine/components/AudioParticleTest.cpp
  tests/engine/components/PathFollowerTest.cpp
  tests/engine/components/UiWidgetTest.cpp
  tests/engine/components/PressRouterTest.cpp
)
