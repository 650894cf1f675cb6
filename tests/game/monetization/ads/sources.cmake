# The two ad managers on the stand-in ad networks.
list(APPEND GLZ_GAME_TESTS
  tests/game/monetization/ads/AdManagerTest.cpp
  tests/game/monetization/ads/RewardedContractTest.cpp
)
