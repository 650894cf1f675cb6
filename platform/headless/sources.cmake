# Device facts and haptics: the interfaces, the process-wide services and the headless backends.
list(APPEND GLZ_PLATFORM_SOURCES
  platform/Haptics.cpp
  platform/Services.cpp
  platform/headless/HeadlessDevice.cpp
  platform/headless/LoggingHaptics.cpp
)
