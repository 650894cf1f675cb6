# The ad SDK interfaces, the process-wide ad services and the ad unit identifiers. The units
# are build settings: cache variables written into a generated header.
set(GLZ_AD_UNIT_MAX_INTERSTITIAL "3f8a1c6e9b2d4057" CACHE STRING "Mediation interstitial ad unit")
set(GLZ_AD_UNIT_MAX_REWARDED "7b1e4c9a2f6d8035" CACHE STRING "Mediation rewarded ad unit")
set(GLZ_AD_UNIT_MAX_BANNER "c2d94e7a10b36f58" CACHE STRING "Mediation banner ad unit")
set(GLZ_AD_UNIT_MAX_MREC "9e0f5a3b7c1d2846" CACHE STRING "Mediation MREC ad unit")
set(GLZ_AD_UNIT_MAX_APPOPEN "5d6c8b2a4e9f0137" CACHE STRING "Mediation app-open ad unit")
set(GLZ_AD_UNIT_SECOND_REWARDED_0 "ca-app-pub-0000000000000000/1000000001" CACHE STRING "Second SDK rewarded unit 0")
set(GLZ_AD_UNIT_SECOND_REWARDED_1 "ca-app-pub-0000000000000000/1000000002" CACHE STRING "Second SDK rewarded unit 1")
set(GLZ_AD_UNIT_SECOND_REWARDED_2 "ca-app-pub-0000000000000000/1000000003" CACHE STRING "Second SDK rewarded unit 2")
set(GLZ_AD_UNIT_SECOND_INTERSTITIAL_0 "ca-app-pub-0000000000000000/2000000001" CACHE STRING "Second SDK interstitial unit 0")
set(GLZ_AD_UNIT_SECOND_INTERSTITIAL_1 "ca-app-pub-0000000000000000/2000000002" CACHE STRING "Second SDK interstitial unit 1")
set(GLZ_AD_UNIT_SECOND_INTERSTITIAL_2 "ca-app-pub-0000000000000000/2000000003" CACHE STRING "Second SDK interstitial unit 2")
set(GLZ_AD_UNIT_SECOND_BANNER "ca-app-pub-0000000000000000/3000000001" CACHE STRING "Second SDK banner unit")
configure_file(${CMAKE_SOURCE_DIR}/platform/ads/AdUnits.h.in ${CMAKE_BINARY_DIR}/generated/platform/ads/AdUnits.h @ONLY)
include_directories(${CMAKE_BINARY_DIR}/generated)

list(APPEND GLZ_PLATFORM_SOURCES
  platform/ads/AdServices.cpp
)
