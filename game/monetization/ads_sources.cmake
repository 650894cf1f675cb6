# Ads: the singleton base, the two ad managers and the in-level ad placeholder.
list(APPEND GLZ_GAME_SOURCES
  game/monetization/AdmobAdsManager.cpp
  game/monetization/AdmobAdsManager_Banner.cpp
  game/monetization/InGameAds.cpp
  game/monetization/MaxAdsManager.cpp
  game/monetization/MaxAdsManager_Fullscreen.cpp
  game/monetization/MaxAdsManager_Views.cpp
)
