# Stand-in analytics services: the SQLite outbox, the usual event limits, the four services,
# their export as JSON lines, and the bundle that installs them with the remote stand-in.
list(APPEND GLZ_PLATFORM_SOURCES
  platform/sim/analytics/EventLimits.cpp
  platform/sim/analytics/Outbox.cpp
  platform/sim/analytics/OutboxExport.cpp
  platform/sim/analytics/SimAnalyticsServices.cpp
  platform/sim/analytics/SimAnalyticsSetup.cpp
)
