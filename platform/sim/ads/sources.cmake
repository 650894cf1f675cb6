# The stand-in ad networks: both SDKs in test mode, their settings and their timeline.
list(APPEND GLZ_PLATFORM_SOURCES
  platform/sim/ads/AdSimSettings.cpp
  platform/sim/ads/AdTimeline.cpp
  platform/sim/ads/SimAdNetworks.cpp
  platform/sim/ads/SimMediationAds.cpp
  platform/sim/ads/SimSecondAds.cpp
)
