# Ads: the singleton base and the ad manager's home.
list(APPEND GLZ_GAME_SOURCES
  game/monetization/MaxAdsManager.cpp
)
