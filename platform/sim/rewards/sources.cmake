# The daily-rewards stand-in: the seven-day calendar, the clocks and an in-memory store.
list(APPEND GLZ_PLATFORM_SOURCES
  platform/sim/rewards/SimDailyRewards.cpp
)
