# The daily-rewards calendar stand-in and its process-wide slots.
list(APPEND GLZ_ENGINE_TESTS
  tests/platform/rewards/DailyRewardsTest.cpp
)
