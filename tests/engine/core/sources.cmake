list(APPEND GLZ_ENGINE_TESTS
  tests/engine/core/HierarchyTest.cpp
  tests/engine/core/InstantiateTest.cpp
  tests/engine/core/LifecycleTest.cpp
  tests/engine/core/MathTest.cpp
  tests/engine/core/SequenceTest.cpp
)
