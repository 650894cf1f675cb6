# Lookups by name, tag and type against a plain walk of the scene; which behaviours step.
list(APPEND GLZ_ENGINE_TESTS
  tests/engine/scene/LookupTest.cpp
  tests/engine/scene/StepListTest.cpp
)
