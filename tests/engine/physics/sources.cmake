# Physics: trigger order and rules, partners that go away, pooled volumes and bodies, bodies, and the broadphase.
list(APPEND GLZ_ENGINE_TESTS
  tests/engine/physics/BodyTest.cpp
  tests/engine/physics/BroadphaseTest.cpp
  tests/engine/physics/PartnerGoneTest.cpp
  tests/engine/physics/PoolingTest.cpp
  tests/engine/physics/TriggerTest.cpp
)
