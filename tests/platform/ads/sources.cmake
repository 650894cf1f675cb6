# The stand-in ad networks, with no game around them.
list(APPEND GLZ_ENGINE_TESTS
  tests/platform/ads/AdStandInTest.cpp
)
