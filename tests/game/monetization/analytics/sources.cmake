# Analytics and remote configuration through the stand-in services.
list(APPEND GLZ_GAME_TESTS
  tests/game/monetization/analytics/AdRevenueReportsTest.cpp
  tests/game/monetization/analytics/AnalyticsEventsTest.cpp
  tests/game/monetization/analytics/AppmetricaAnalyticsTest.cpp
)
list(APPEND GLZ_GAME_TESTS
  tests/game/monetization/analytics/FirebaseRemoteTest.cpp
  tests/game/monetization/analytics/GameAnalyticsRemoteTest.cpp
)
