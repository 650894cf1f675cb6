# The in-app review stand-in: answers each step as configured, on a later frame.
list(APPEND GLZ_PLATFORM_SOURCES
  platform/sim/review/SimInAppReview.cpp
)
