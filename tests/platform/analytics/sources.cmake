# The analytics and remote-configuration stand-ins.
list(APPEND GLZ_ENGINE_TESTS
  tests/platform/analytics/EventLimitsTest.cpp
  tests/platform/analytics/OutboxTest.cpp
  tests/platform/analytics/RemoteValuesTest.cpp
  tests/platform/analytics/SimRemoteConfigTest.cpp
)
