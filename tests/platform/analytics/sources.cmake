# The analytics and remote-configuration stand-ins, and the simulator's command that lists
# what they kept (built in here too, as it needs nothing above the platform).
list(APPEND GLZ_ENGINE_TESTS
  tests/platform/analytics/EventLimitsTest.cpp
  tests/platform/analytics/EventsCommandTest.cpp
  tests/platform/analytics/OutboxTest.cpp
  tests/platform/analytics/RemoteValuesTest.cpp
  tests/platform/analytics/SimRemoteConfigTest.cpp
  apps/glazumo-sim/EventsCommand.cpp
)
