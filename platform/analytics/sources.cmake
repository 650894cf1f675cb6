# Analytics services: the four interfaces and the process-wide slots with their quiet defaults.
list(APPEND GLZ_PLATFORM_SOURCES
  platform/analytics/AnalyticsServices.cpp
)
