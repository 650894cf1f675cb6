# The daily-rewards package: its interface and the process-wide slots.
list(APPEND GLZ_PLATFORM_SOURCES
  platform/rewards/RewardServices.cpp
)
