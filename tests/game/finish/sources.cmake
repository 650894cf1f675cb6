# The finish, the bar and the truck road, run on small tracks built from the real prefabs.
list(APPEND GLZ_GAME_TESTS
  tests/game/finish/BarTest.cpp
  tests/game/finish/EatingTest.cpp
  tests/game/finish/FinishCreditTest.cpp
  tests/game/finish/SellThiefTest.cpp
  tests/game/finish/StationTest.cpp
  tests/game/finish/TruckTest.cpp
)
