# Analytics and remote configuration: the app-metrics reports, the event catalogue, the ad
# revenue fan-out, the remote values and the game-analytics thresholds.
list(APPEND GLZ_GAME_SOURCES
  game/monetization/AdRevenueReports.cpp
  game/monetization/AnalyticsEvents.cpp
  game/monetization/AppmetricaAnalytics.cpp
  game/monetization/FirebaseRemote.cpp
  game/monetization/GameAnalyticsRemote.cpp
)
# The app's own version text, which the remote switch for one version is compared with.
set(GLZ_APP_VERSION "0.1.0" CACHE STRING "The app's version text")
set_property(SOURCE ${CMAKE_SOURCE_DIR}/game/monetization/FirebaseRemote.cpp APPEND PROPERTY
             COMPILE_DEFINITIONS "GLZ_APP_VERSION=\"${GLZ_APP_VERSION}\"")
