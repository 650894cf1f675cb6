# The in-app review service: its interface and the process-wide slot.
list(APPEND GLZ_PLATFORM_SOURCES
  platform/review/ReviewServices.cpp
)
