# The in-app review stand-in and the process-wide slot.
list(APPEND GLZ_ENGINE_TESTS
  tests/platform/review/SimInAppReviewTest.cpp
)
