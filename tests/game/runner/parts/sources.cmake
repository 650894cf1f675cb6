# Stack parts and topping gates.
list(APPEND GLZ_GAME_TESTS
  tests/game/runner/parts/ContactTableTest.cpp
  tests/game/runner/parts/DonutLayerTest.cpp
  tests/game/runner/parts/JuiceGateTest.cpp
  tests/game/runner/parts/PopsicleTest.cpp
  tests/game/runner/parts/ScoopTest.cpp
  tests/game/runner/parts/ToppingGateTest.cpp
)
